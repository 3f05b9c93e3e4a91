/*
 * The sale record: it defines its fields and computes the gain and tax of each line. The
 * constructor caches the indexes of the fields the computation uses in slots_, so CalculaDerivados
 * reads and writes them by index. Each figure is truncated to two places before it is stored, and
 * later steps read the stored figure back.
 */
#include "records/TRegGc_Alien.h"

#include "shell/Valores.h"

TRegGc_Alien::TRegGc_Alien(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGc_Alien::DefineCampos();
}

void TRegGc_Alien::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"CD_NATUR", "N1"},
        {"NR_ITEM", "N2"},
        {"NR_MES", "N2"},
        {"VR_RECEB", "N13,2"},
        {"PC_DIFER", "N5,2"},
        {"VR_GANHO", "N13,2"},
        {"VR_IMPDEV", "N13,2"},
        {"VR_IMP_RENDA_FONTE", "N13,2"},
        {"VR_IMP_DEV_APOS_COMP", "N13,2"},
        {"VR_IMPPAGO", "N13,2"},
        {"VR_APLICA", "N13,2"},
        {"PC_APLICA", "N5,2"},
        {"VR_GANHOAPOSAPLICA", "N13,2"},
        {"VR_IMPDEVAPLICA", "N13,2"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
    // Must follow AdicionaCampos, because the indexes only exist once the fields are added.
    slots_ = {IndiceDoCampo(QStringLiteral("CD_NATUR")),
              IndiceDoCampo(QStringLiteral("VR_RECEB")),
              IndiceDoCampo(QStringLiteral("PC_DIFER")),
              IndiceDoCampo(QStringLiteral("VR_GANHO")),
              IndiceDoCampo(QStringLiteral("VR_IMPDEV")),
              IndiceDoCampo(QStringLiteral("VR_IMP_RENDA_FONTE")),
              IndiceDoCampo(QStringLiteral("VR_IMP_DEV_APOS_COMP")),
              IndiceDoCampo(QStringLiteral("PC_APLICA")),
              IndiceDoCampo(QStringLiteral("VR_GANHOAPOSAPLICA")),
              IndiceDoCampo(QStringLiteral("VR_IMPDEVAPLICA"))};
}

void TRegGc_Alien::CalculaDerivados()
{
    const auto le = [this](int indice) { return NumeroDoCampo(Campo(indice)); };
    const Slots& s = slots_;
    const int natureza = int(le(s.natureza));

    // Gain = receipt × percentage ÷ 100, truncated: 1000.00 at 12.50 gives 125.00.
    AtribuiNumeroNoCampo(s.ganho, TruncaDuasCasas(le(s.recebido) * le(s.diferimento) / 100));
    // Nature 3 owes the tax after compensation minus the tax withheld at source; every other
    // nature owes 15% of the gain, so 125.00 gives 18.75.
    if (natureza == 3)
        AtribuiNumeroNoCampo(s.impostoDevido, TruncaDuasCasas(le(s.aposCompensacao) - le(s.retidoFonte)));
    else
        AtribuiNumeroNoCampo(s.impostoDevido, TruncaDuasCasas(le(s.ganho) * 0.15));
    // Only nature 1 has the reinvested part.
    if (natureza != 1)
        return;
    // What is left after the part of the receipt reinvested in a home, from
    // the figures just stored.
    const double aplicado = le(s.aplicado) / 100;
    // Reads back the stored, truncated figures: a gain of 125.00 with 40% applied leaves 75.00,
    // and a tax of 18.75 leaves 11.25.
    const double g = le(s.ganho);
    const double i = le(s.impostoDevido);
    AtribuiNumeroNoCampo(s.ganhoAposAplicacao, TruncaDuasCasas(g - g * aplicado));
    AtribuiNumeroNoCampo(s.impostoAposAplicacao, TruncaDuasCasas(i - i * aplicado));
}
