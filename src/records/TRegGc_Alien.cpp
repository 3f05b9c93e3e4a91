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
}

void TRegGc_Alien::CalculaDerivados()
{
    const QString ganho = QStringLiteral("VR_GANHO");
    const QString impostoDevido = QStringLiteral("VR_IMPDEV");
    const int natureza = int(LeNumero(QStringLiteral("CD_NATUR")));

    AtribuiNumero(ganho, TruncaDuasCasas(LeNumero(QStringLiteral("VR_RECEB")) * LeNumero(QStringLiteral("PC_DIFER")) / 100));
    if (natureza == 3)
        AtribuiNumero(impostoDevido, TruncaDuasCasas(LeNumero(QStringLiteral("VR_IMP_DEV_APOS_COMP"))
                                                     - LeNumero(QStringLiteral("VR_IMP_RENDA_FONTE"))));
    else
        AtribuiNumero(impostoDevido, TruncaDuasCasas(LeNumero(ganho) * 0.15));
    if (natureza != 1)
        return;
    // What is left after the part of the receipt reinvested in a home, from
    // the figures just stored.
    const double aplicado = LeNumero(QStringLiteral("PC_APLICA")) / 100;
    const double g = LeNumero(ganho);
    const double i = LeNumero(impostoDevido);
    AtribuiNumero(QStringLiteral("VR_GANHOAPOSAPLICA"), TruncaDuasCasas(g - g * aplicado));
    AtribuiNumero(QStringLiteral("VR_IMPDEVAPLICA"), TruncaDuasCasas(i - i * aplicado));
}
