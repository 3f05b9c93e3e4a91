#pragma once
// The field and row events of the two cost breakdowns of a real-estate item
// (GC_REDUC yearly, GC_REFORMA monthly), shared by the editor's pages and
// the breakdown dialogs: a year typed with two digits is completed and
// checked, a month checked, amounts typed as money and never negative, a
// row without a year dropped or kept by the user's answer, and the monthly
// total carried into the acquisition cost (VR_PAGO).
#include <QString>

#include <functional>

class EstadoItemImovel;
class QObject;
class TTabela;

// The year as stored for what was typed: one or two digits completed
// (CompletaAno); anything else as typed, for the check to refuse.
QString AnoDigitado(const QString& texto);

// Before a breakdown row is written without a year: with no amount either
// it is dropped; otherwise the user is asked whether to drop it ("Sim") or
// keep typing it ("Não"). Both abort the write.
void ConfereLinhaSemAno(TTabela& tabela);

// Installs the events on the item state's TbGc_reduc and TbGc_reforma.
// `desdobramentoAnualAberto` tells whether the yearly breakdown dialog is up.
void LigaEventosDesdobramento(EstadoItemImovel& estado, QObject* form, std::function<bool()> desdobramentoAnualAberto);
