/*
 * Maps the codes kPrimeiraEspecie to kUltimaEspecie to the names stored in TABESPAR; any other
 * code gives an empty text.
 */
#include "store/EspeciesParticipacao.h"

QString NomeEspecie(int codigo)
{
    switch (codigo) {
    case 1: return QStringLiteral("Ação preferencial nominativa");
    case 2: return QStringLiteral("Ação ordinária nominativa");
    case 3: return QStringLiteral("Quota");
    case 4: return QStringLiteral("Outras");
    default: return {};
    }
}
