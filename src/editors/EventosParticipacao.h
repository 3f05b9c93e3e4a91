#pragma once
// The field and row events of a share-participation statement, installed on
// the item state by its editor: those it shares with the movable goods
// (LigaEventosComuns); the company's CNPJ and state; the question before a
// new kind of participation deletes what was typed for the old one; the
// withholding never above the tax due; and the cost rows: the kind typed
// as a code or the start of a name among those the participation allows,
// quantities and unit costs, a row without a kind dropped or kept, and the
// cost and the gain computed again after every row written or deleted.
#include "editors/TratadoresCampos.h"

class EstadoItemParticipacao;
class QObject;

void LigaEventosParticipacao(EstadoItemParticipacao& estado, QObject* form, const AcaoFoco& focaProximo);
