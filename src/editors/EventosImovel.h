#pragma once
// The field and row events of a real-estate statement, installed on the
// item state's tables by its editor: the shared checks of the buyer, the
// address and the dates, and what the answers of this kind of item drive:
// the exchange relabelling the sale value, the small-value answer following
// the value, the single-property answers, the instalment answer, the works
// answer deleting the cost breakdowns (neither answer changed by a click on
// the one already given), the alienation year switching the works
// question, the reinvestment answer dropping the receipts typed under the
// old one, the amounts of the tax page, the engine's figures computed again
// once a date, the sale value or the cost is entered, and how the
// percentages and amounts of the cost breakdowns are shown.
#include "editors/TratadoresCampos.h"

class EstadoItemImovel;
class QObject;

void LigaEventosImovel(EstadoItemImovel& estado, QObject* form, const AcaoFoco& focaProximo);

// A reinvested amount above the sale value is message 93.
void ValidaValorAplicado(TCampo& campo, double valorAlienacao, QObject* form = nullptr);
