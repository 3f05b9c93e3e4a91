/*
 * Lays out record type 60, the longest line, and stamps NR_REG with its code. Fields are laid end
 * to end in the listed order, so each offset is the sum of the widths before it: the base 13
 * characters plus the 655 here give kTamanho's 668. The constructor calls its own DefineCampos by
 * name, because the base constructor's call only builds the base layout.
 */
#include "records/TRegGc_Imove.h"

TRegGc_Imove::TRegGc_Imove(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGc_Imove::DefineCampos();
}

void TRegGc_Imove::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    // These 50 fields plus NR_REG and NR_CPF fill all 52 slots of kMaximoCampos, and AdicionaCampo
    // drops any further field without a message.
    AdicionaCampos({
        {"NR_ITEM", "N2"},
        {"NR_ADQUIR", "A14"},
        {"NM_ADQUIR", "A60"},
        {"TX_BEM", "A152"},
        {"TX_OPER", "A43"},
        {"NM_LOGRA", "A40"},
        {"NR_NUMERO", "A6"},
        {"NM_COMPLEM", "A21"},
        {"NM_BAIRRO", "A20"},
        {"NR_CEP", "A8"},
        {"NM_MUNICIP", "A20"},
        {"SG_UF", "A2"},
        {"VR_CUSTO", "N13,2"},
        {"VR_RESULTVISTA", "N13,2"},
        {"IN_PERCENTUNICO", "A1"},
        {"VR_REDUNICO", "N5,2"},
        {"VR_REDUCAO", "N13,2"},
        {"VR_RESULTREDUZIDO", "N13,2"},
        {"IN_PRAZO", "A1"},
        {"VR_RESULTPRAZO", "N13,2"},
        {"VR_GANHODECAPITAL", "N13,2"},
        {"VR_IMPOSTODEVIDO", "N13,2"},
        {"VR_ISENTO", "N13,2"},
        {"VR_EXCLUSIVO", "N13,2"},
        {"VR_IMPOSTOPAGO", "N13,2"},
        {"IN_P1", "A1"},
        {"IN_P2", "A1"},
        {"IN_BAIXO", "A1"},
        {"IN_OUTRIMO", "A1"},
        {"IN_OUTRALI", "A1"},
        {"IN_PEQUENOVALOR", "A1"},
        {"IN_UNICOIMOVEL", "A1"},
        {"IN_FICHAIDENT", "A1"},
        {"IN_FICHAAPURACAO", "A1"},
        {"IN_FICHAREDUCAO", "A1"},
        {"IN_FICHAPRAZO", "A1"},
        {"IN_FICHACALCULO", "A1"},
        {"IN_MP252", "A1"},
        {"IN_REFORMA", "A1"},
        {"FT_REDUCMP60", "N5,2"},
        {"VR_REDUCMP60", "N13,2"},
        {"VR_RESULTREDMP60", "N13,2"},
        {"FT_REDUCMP35", "N5,2"},
        {"VR_REDUCMP35", "N13,2"},
        {"VR_RESULTREDMP35", "N13,2"},
        {"VR_APLICA", "N13,2"},
        {"PC_APLICA", "N5,2"},
        {"VR_GANHOAPOSAPLICA", "N13,2"},
        {"VR_IMPDEVAPLICA", "N13,2"},
        {"NR_CONTROLE", "N10"},
    });
    // NR_REG is left alone by LimpaRegistro, so this code stays for every row written.
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}
