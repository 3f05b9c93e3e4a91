#pragma once
// The field handlers the three statement editors share: what they check
// when a field of the buyer, the dates, the cost breakdowns and the
// percentages is validated, and the money entry of their value fields.
// Each is installed as a field event (aoValidar, aoMudar, aoDefinirTexto)
// by the editor. A refusal shows its message and aborts silently
// (AbortoSilencioso): the field keeps its value and the focus stays where
// the user can correct it.
//
// `form` is the editor window the messages concern (or null). Handlers
// that move the focus on after a box take `focaProximo`, the editor's
// FocaProximoControle (may be empty).
#include <QString>

#include <functional>

class QObject;
class TCampo;
class TTabela;

using AcaoFoco = std::function<void()>;

// The field's text without any character outside "0".."9".
QString DigitosDoCampo(const TCampo& campo);

// Buyer's name (NM_ADQUIR): empty after trimming is message 27.
void ValidaNomeAdquirente(TCampo& campo, QObject* form = nullptr);

// Buyer's CPF or CNPJ (NR_ADQUIR), read on its digits: the taxpayer's own
// CPF is message 19; neither a valid CNPJ nor a valid CPF (empty included)
// is error 99 with the displayed text.
void ValidaDocumentoAdquirente(TCampo& campo, const QString& cpfContribuinte, QObject* form = nullptr);

// Postal code (NR_CEP): not eight digits is warning 2; the value stays.
void ValidaCep(TCampo& campo, QObject* form = nullptr);

// State (SG_UF) against the state table: empty is accepted, a code the
// table does not hold is message 17.
void ValidaUf(TCampo& campo, TTabela& tabelaUf, QObject* form = nullptr);

// A company's CNPJ: an invalid one gets an error box and the focus moves
// on; the value stays.
void ValidaCnpjCpfFonte(TCampo& campo, const AcaoFoco& focaProximo = {});

// Acquisition and alienation dates (DT_AQUIS, DT_ALIEN of GC_APURA, or
// DT_ALIEN of GC_PARTI for kind "3", which has no acquisition date): no year
// after 2010, no alienation before the acquisition (32), no three-digit
// year, and a confirmation for an acquisition before 1969 or an
// alienation before 1989. `tipo` is "1", "2" or "3".
void ValidaDataOperacao(TCampo& campo, const QString& tipo, QObject* form = nullptr, const AcaoFoco& focaProximo = {});

// DT_AQUIS changed: an emptied date gets "Data não preenchida." and the
// focus moves on; the change stands.
void AlteraDataAquisicao(TCampo& campo, const AcaoFoco& focaProximo = {});

// A year typed with one or two digits: up to 10 is 2000 + v, below 1900 is
// 1900 + v; other values stay.
int CompletaAno(int ano);

// Year of a cost breakdown (NR_ANO of GC_REDUC or GC_REFORMA): an empty or
// non-numeric year, one before the acquisition year (DT_AQUIS of `apura`)
// or after 2010 is message 23. While the yearly breakdown is being typed
// (`desdobramentoAnual`) and the answer about works from 1996 on
// (IN_REFORMA of `imove`) is "N", a year after 1995 is error 98.
void ValidaAnoReducao(TCampo& campo, TTabela& apura, TTabela& imove, bool desdobramentoAnual, QObject* form = nullptr);

// Month (NR_MES): empty, not above 0 or above 12 is message 24.
void ValidaMes(TCampo& campo, QObject* form = nullptr);

// Percentage: above 100 is message 33.
void ValidaPercentual(TCampo& campo, QObject* form = nullptr);

// The caption of the identification page of the kind ("1", "2", "3");
// empty for any other.
QString TituloIdentificacao(const QString& tipo);

// Money fields of the editors: the typed number (an empty text empties the
// field); a negative one is message 16 and is refused.
void DefineValorPositivo(TCampo& campo, const QString& texto, QObject* form = nullptr);

// Empties VR_IMPOSTO and VR_PAGO of the GC_APURA row, and VR_APLICA when
// `comAplicacao`.
void LimpaImpostos(TTabela& apura, bool comAplicacao);
