/*
 * Installs the common events with VR_ALIEN, VR_PAGO and VR_IMPOSTO as money fields, then a
 * recalculation on each change of cost and a notification on each change of tax paid.
 */
#include "editors/EventosMovel.h"

#include "editors/EstadoItemMovel.h"
#include "editors/EventosItem.h"
#include "store/Campo.h"
#include "store/Tabela.h"

void LigaEventosMovel(EstadoItemMovel& estado, QObject* form, const AcaoFoco& focaProximo)
{
    LigaEventosComuns(estado, form, focaProximo, {"VR_ALIEN", "VR_PAGO", "VR_IMPOSTO"});
    TTabela& apura = estado.TabelaValores();
    apura[QStringLiteral("VR_PAGO")].aoMudar = [&estado](TCampo&) { estado.Recalcula(); };
    apura[QStringLiteral("VR_IMPOSTO")].aoMudar = [&estado](TCampo&) { estado.ImpostoPagoMudou(); };
}
