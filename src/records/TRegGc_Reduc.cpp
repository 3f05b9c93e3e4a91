/*
 * Lays out record type 66 after the base fields: 13 plus 65 characters make kTamanho's 78. NR_REG
 * is then stamped with the type code.
 */
#include "records/TRegGc_Reduc.h"

TRegGc_Reduc::TRegGc_Reduc(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGc_Reduc::DefineCampos();
}

void TRegGc_Reduc::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"NR_ITEM", "N2"},
        {"NR_ANO", "N4"},
        {"VR_PARCELA", "N13,2"},
        {"PC_COEF", "N5,2"},
        {"VR_PASRED", "N13,2"},
        {"PC_REDUC", "N5,2"},
        {"VR_REDUC", "N13,2"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}
