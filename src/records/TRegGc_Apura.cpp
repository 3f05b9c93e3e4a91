/*
 * Lays out record type 63 after the base NR_REG and NR_CPF. The 13 base characters plus the 94
 * listed make kTamanho's 107, and NR_REG gets the type code once the text exists.
 */
#include "records/TRegGc_Apura.h"

TRegGc_Apura::TRegGc_Apura(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGc_Apura::DefineCampos();
}

void TRegGc_Apura::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"CD_NATUR", "N1"},
        {"NR_ITEM", "N2"},
        {"DT_AQUIS", "N8"},
        {"DT_ALIEN", "N8"},
        {"VR_ALIEN", "N13,2"},
        {"VR_PAGO", "N13,2"},
        {"VR_IMPOSTO", "N13,2"},
        {"VR_CUSTPERMUTA", "N13,2"},
        {"VR_APLICA", "N13,2"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}
