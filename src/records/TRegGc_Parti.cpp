/*
 * Lays out record type 62 and stamps NR_REG with its code; the 355 characters listed follow the
 * base 13 and end at kTamanho's 368. The layout has no CD_NATUR, so messages about its rows take
 * their kind from the type code.
 */
#include "records/TRegGc_Parti.h"

TRegGc_Parti::TRegGc_Parti(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGc_Parti::DefineCampos();
}

void TRegGc_Parti::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"NR_ITEM", "N2"},
        {"NR_ADQUIR", "A14"},
        {"NM_ADQUIR", "A60"},
        {"NR_SOC", "N14"},
        {"NM_SOC", "A60"},
        {"NM_CIDADE", "A20"},
        {"SG_UF", "A2"},
        {"DT_ALIEN", "N8"},
        {"VR_ALIEN", "N13,2"},
        {"VR_IMPOSTO", "N13,2"},
        {"VR_CUSTO", "N13,2"},
        {"VR_RESULTVISTA", "N13,2"},
        {"IN_PRAZO", "A1"},
        {"VR_RESULTPRAZO", "N13,2"},
        {"VR_GANHODECAPITAL", "N13,2"},
        {"VR_IMPOSTODEVIDO", "N13,2"},
        {"VR_IMP_RENDA_FONTE", "N13,2"},
        {"VR_IMP_DEV_APOS_COMP", "N13,2"},
        {"VR_ISENTO", "N13,2"},
        {"VR_EXCLUSIVO", "N13,2"},
        {"VR_IMPOSTOPAGO", "N13,2"},
        {"IN_BAIXO", "A1"},
        {"IN_PEQUENOVALOR", "A1"},
        {"IN_FICHAIDENT", "A1"},
        {"IN_FICHACUSTO", "A1"},
        {"IN_FICHAAPURACAO", "A1"},
        {"IN_FICHAPRAZO", "A1"},
        {"IN_FICHACALCULO", "A1"},
        {"IN_ESPECIE", "A1"},
        {"NR_CONTROLE", "N10"},
    });
    // This must follow the layout, because the base DefineCampos empties the text first.
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}
