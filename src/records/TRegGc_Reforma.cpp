/*
 * Lays out record type 68 after the base fields: 13 plus 72 characters make kTamanho's 85. NR_REG
 * is then stamped with its code, and there are no computed fields.
 */
#include "records/TRegGc_Reforma.h"

TRegGc_Reforma::TRegGc_Reforma(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGc_Reforma::DefineCampos();
}

void TRegGc_Reforma::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"NR_ITEM", "N2"},
        {"NR_ANO", "N4"},
        {"NR_MES", "N2"},
        {"VR_PARCELA", "N13,2"},
        {"PC_PARC", "N5,2"},
        {"PC_RED60", "N5,2"},
        {"PC_RED35", "N5,2"},
        {"VR_RED60", "N13,2"},
        {"VR_RED35", "N13,2"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}
