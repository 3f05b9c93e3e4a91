#pragma once
// The field and row events every kind of statement installs on its item
// state, written once and composed by the kinds (EventosImovel.h,
// EventosMovel.h, EventosParticipacao.h): the buyer, the state, the dates
// of the operation, the instalment answer and the money fields; and the
// events that movable goods and participations share. `form` is the editor window the messages concern (or null);
// `focaProximo` moves the focus on after a box (may be empty).
#include "editors/TratadoresCampos.h"

#include <QStringList>

#include <functional>

class EstadoItem;
class QObject;
class TCampo;
class TTabela;

// A CPF or CNPJ field: stored without punctuation, shown with it.
void LigaCpfCnpj(TCampo& campo);

// The buyer on the item row: the name must not be blank, the CPF/CNPJ
// must be valid and not the taxpayer's own.
void LigaAdquirente(EstadoItem& estado, QObject* form);

// The state (SG_UF) of the item row, checked against the state table.
void LigaUf(EstadoItem& estado, QObject* form);

// The dates of the operation in the values table (DT_ALIEN, and DT_AQUIS
// where the kind keeps one): typed as dates and checked for the item's
// nature (ValidaDataOperacao). An emptied acquisition date is told
// (AlteraDataAquisicao); a new alienation date sets the months and the
// pages (AlteraDataAlienacao).
void LigaDatas(EstadoItem& estado, QObject* form, const AcaoFoco& focaProximo);

// IN_PRAZO of the item row changed: pages, receipts and month grids follow
// (AlteraVendaPrazo).
void LigaRespostaPrazo(EstadoItem& estado);

// Money fields of `tabela`: typed as money and never negative, shown as
// money.
void LigaValores(TTabela& tabela, const QStringList& campos, QObject* form);

// What a kind adds to an event installed already: `antes` runs first,
// `depois` runs last; a refusal stops what would follow it.
void AntesDe(std::function<void(TCampo&)>& evento, std::function<void(TCampo&)> antes);
void DepoisDe(std::function<void(TCampo&)>& evento, std::function<void(TCampo&)> depois);
void DepoisDe(std::function<void(TCampo&, const QString&)>& evento, std::function<void(TCampo&)> depois);

// The events of movable goods and participations: the buyer, the dates,
// the instalment answer, the small-value answer presumed from the sale value by the limit
// of sales up to 15/06/2005 (kLimitePequenoValorAte2005), the money fields
// `camposValor` of the values table, and the figures computed again once
// the item row or the values row is written.
void LigaEventosComuns(EstadoItem& estado, QObject* form, const AcaoFoco& focaProximo, const QStringList& camposValor);
