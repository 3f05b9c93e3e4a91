/*
 * Builds the item state of kind 1, 2 or 3 with the given owner, and returns null for any other
 * kind, so callers must check the result.
 */
#include "editors/CarregadorItem.h"

#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/EstadoItemParticipacao.h"

std::unique_ptr<EstadoItem> CriaEstadoItem(int tipo, QObject* dono)
{
    switch (tipo) {
    case 1: return std::make_unique<EstadoItemImovel>(dono);
    case 2: return std::make_unique<EstadoItemMovel>(dono);
    case 3: return std::make_unique<EstadoItemParticipacao>(dono);
    default: return nullptr;
    }
}
