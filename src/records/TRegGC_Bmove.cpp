/*
 * Defines the fields of the movable goods record, in the order they appear in the line, after the
 * base fields.
 */
#include "records/TRegGC_Bmove.h"

TRegGC_Bmove::TRegGC_Bmove(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGC_Bmove::DefineCampos();
}

void TRegGC_Bmove::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"NR_ITEM", "N2"},
        {"NR_ADQUIR", "A14"},
        {"NM_ADQUIR", "A60"},
        {"TX_BEM", "A152"},
        {"TX_OPER", "A20"},
        {"VR_CUSTO", "N13,2"},
        {"VR_RESULTVISTA", "N13,2"},
        {"IN_PRAZO", "A1"},
        {"VR_RESULTPRAZO", "N13,2"},
        {"VR_GANHODECAPITAL", "N13,2"},
        {"VR_IMPOSTODEVIDO", "N13,2"},
        {"VR_ISENTO", "N13,2"},
        {"VR_EXCLUSIVO", "N13,2"},
        {"VR_IMPOSTOPAGO", "N13,2"},
        {"IN_BAIXO", "A1"},
        {"IN_PEQUENOVALOR", "A1"},
        {"IN_FICHAIDENT", "A1"},
        {"IN_FICHAAPURACAO", "A1"},
        {"IN_FICHAPRAZO", "A1"},
        {"IN_FICHACALCULO", "A1"},
        {"NR_CONTROLE", "N10"},
    });
    // NR_REG is fixed at construction, so every line this record writes carries type 61.
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}
