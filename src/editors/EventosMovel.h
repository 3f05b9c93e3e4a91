#pragma once
// The field events of a movable-goods statement, installed on the item
// state by its editor: those it shares with the participations
// (LigaEventosComuns), the gain computed again as soon as the cost is
// typed, and the income of exclusive taxation following the tax paid.
#include "editors/TratadoresCampos.h"

class EstadoItemMovel;
class QObject;

void LigaEventosMovel(EstadoItemMovel& estado, QObject* form, const AcaoFoco& focaProximo);
