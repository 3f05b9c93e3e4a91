/*
 * Defines the fields of the shares record after the base fields and fixes NR_REG to 65 for every
 * line it writes.
 */
#include "records/TRegGC_Quota.h"

TRegGC_Quota::TRegGC_Quota(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGC_Quota::DefineCampos();
}

void TRegGC_Quota::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"NR_ITEM", "N2"},
        {"CD_ESPECIE", "N1"},
        {"QT_ALIEN", "N10"},
        {"VR_PONDER", "N13,4"},
        {"VR_CUSTO", "N13,2"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}
