/*
 * Lays out record type 67 and, before a row is written, derives its updated entry cost.
 * CalculaDerivados reads the history code, the acquisition date and the entry cost. It writes the
 * coefficient for that date, then the cost times the coefficient, cut to two decimals.
 */
#include "records/TRegGc_Plani.h"

#include "shell/Valores.h"

TRegGc_Plani::TRegGc_Plani(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegGc_Plani::DefineCampos();
}

void TRegGc_Plani::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"NR_ITEM", "N2"},
        {"CD_ESPECIE", "N1"},
        {"DT_AQUIS", "N8"},
        {"CD_HISTORICO", "A1"},
        {"VR_ENTRADA_QUANT", "N10"},
        {"VR_ENTRADA_CUSTO", "N13,2"},
        {"VR_ENTRADA_COEF", "N5,4"},
        {"VR_ENTRADA_CUSTOATU", "N13,2"},
        {"VR_SAIDA_QUANT", "N10"},
        {"VR_SAIDA_CUSTO", "N13,2"},
        {"VR_SALDO_QUANT", "N10"},
        {"VR_SALDO_VALOR", "N13,2"},
        {"VR_SALDO_CMP", "N13,4"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}

namespace {

// Updating coefficient of an acquisition by its two-digit year and month;
// 0 when the date has none.
double CoeficienteAtualizacao(int ano, int mes)
{
    // Only two-digit years 94 to 97 have a coefficient; 95 picks one by quarter, so month 8 gives
    // 1.0955.
    switch (ano) {
    case 94: return 1.2246;
    case 95: return mes <= 3 ? 1.2246 : mes <= 6 ? 1.1736 : mes <= 9 ? 1.0955 : 1.0421;
    case 96:
    case 97: return 1.0;
    default: return 0;
    }
}

}  // namespace

void TRegGc_Plani::CalculaDerivados()
{
    const QString historico = LeTexto(QStringLiteral("CD_HISTORICO"));
    // Any other history code, blank included, leaves the row as it is.
    if (historico != u"1" && historico != u"2")
        return;
    const qint64 data = qint64(LeNumero(QStringLiteral("DT_AQUIS")));  // ddmmyyyy
    // For 15081995, % 100 gives year 95 and / 10000 % 100 gives month 08.
    const double coeficiente = CoeficienteAtualizacao(int(data % 100), int(data / 10000 % 100));
    // With no coefficient for the date, the value already in VR_ENTRADA_COEF is the one multiplied
    // below.
    if (coeficiente > 0)
        AtribuiNumero(QStringLiteral("VR_ENTRADA_COEF"), coeficiente);
    AtribuiNumero(QStringLiteral("VR_ENTRADA_CUSTOATU"),
                  TruncaDuasCasas(LeNumero(QStringLiteral("VR_ENTRADA_CUSTO")) *
                                  LeNumero(QStringLiteral("VR_ENTRADA_COEF"))));
}
