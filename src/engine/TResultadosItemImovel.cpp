/*
 * Computes the statement of one real-estate item. Calcula clears every figure, narrows the
 * property, computation and works tables to the item and reads the alienation and acquisition
 * data. A 2010 sale then runs the exemption tests, the exchange-adjusted cost, the gain, the
 * reduction by acquisition year and the factors FR1 and FR2, before the tax and the reinvestment.
 * Every other year takes the instalment path. Several steps rerun the steps they depend on, so the
 * editor can call any one of them alone.
 */
#include "engine/TResultadosItemImovel.h"

#include "engine/DatasCalculo.h"
#include "engine/FatoresReducao.h"
#include "engine/Isencoes.h"
#include "engine/LeituraCampos.h"
#include "engine/Montantes.h"
#include "shell/Valores.h"
#include "store/Tabela.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kVrAlien = QStringLiteral("VR_ALIEN");
const QString kDtAlien = QStringLiteral("DT_ALIEN");
const QString kVrPago = QStringLiteral("VR_PAGO");
const QString kVrAplica = QStringLiteral("VR_APLICA");

}  // namespace

TResultadosItemImovel::TResultadosItemImovel(QObject* dono, const QString& cpf)
    : TResultadosItem(dono, cpf, QStringLiteral("I"))
{
    TabelaBem = Tabela(QStringLiteral("TbGc_Imove"), QStringLiteral("Gc_imove.db"));
    TabelaApura = Tabela(QStringLiteral("TbGc_Apura"), QStringLiteral("Gc_apura.db"));
    // The base's shared steps read the alienation date, value and tax paid through TabelaValores,
    // so for this kind they read GC_APURA.
    TabelaValores = TabelaApura;
    TabelaReduc = Tabela(QStringLiteral("TbGc_Reduc"), QStringLiteral("Gc_reduc.db"));
    TabelaReforma = Tabela(QStringLiteral("TbGc_Reforma"), QStringLiteral("Gc_reforma.db"));
}

void TResultadosItemImovel::Calcula()
{
    Limpa();
    FiltraItem(*TabelaBem);
    FiltraItem(*TabelaApura);
    FiltraItem(*TabelaReforma);
    LeAnoAlienacao();
    LeValorAlienacao();
    LeAnoAquisicao();

    if (Alienacao2010()) {
        LeCustoAquisicao();
        VerificaIsencao();
        VerificaUnicoImovel();
        VerificaIsencaoAplicacao();
        VerificaPrazo();
        LeCustoInformado();
        CalculaCustoTorna();
        CalculaGanho();
        GanhoTributavel = GanhoCapital;
        VerificaReducaoSemDesdobramento();
        FiltraItem(*TabelaReduc);
        CalculaPercentualReducao();
        CalculaValorReducao();
        CalculaResultado2();
        GanhoTributavel = Resultado2;
        CalculaReducoesFR();
        GanhoTributavel = ZeroSeNegativo(Resultado4);
        CalculaImpostoDevido();
        // For a non-exempt instalment sale, CalculaPrestacoes later sets the tax paid again from
        // the receipts.
        ImpostoPago = LeNumero(*TabelaApura, QStringLiteral("VR_IMPOSTO"));
        // An instalment sale reads the amount from its first receipt: the
        // receipts must be this item's, not the rows another item left.
        if (APrazo)
            FiltraReceitas();
        LeValorAplicado();
        CalculaImpostoAposAplicacao();
    } else {
        // A sale of an earlier year skips the 2010 branch, so its exemption flags keep the false
        // that Limpa gave them, and the instalment block below always runs for it.
        APrazo = true;
    }

    if (APrazo && !Isento && !IsentoUnicoImovel) {
        FiltraReceitas();
        LeValorAplicado();
        CalculaPrestacoes();
        // For an instalment sale the taxable gain is only the part received through the receipts,
        // not Resultado4.
        GanhoTributavel = GanhoRecebido;
    }

    // The reinvestment exemption does not stop the instalment spread above; it only zeroes the
    // taxable figures here.
    if (Alienacao2010() && (Isento || IsentoUnicoImovel || IsentoAplicacao))
        ZeraTributacao();
}

void TResultadosItemImovel::Limpa()
{
    TResultadosItem::Limpa();
    CustoInformado = 0;
    CustoTorna = 0;
    IsentoUnicoImovel = false;
    AnoAquisicao = 0;
    ReducaoSemDesdobramento = false;
    IsentoAplicacao = false;
    PercentualReducao = 0;
    ValorReducao = 0;
    Resultado2 = 0;
    PercentualFR1 = 0;
    ValorFR1 = 0;
    Resultado3 = 0;
    PercentualFR2 = 0;
    ValorFR2 = 0;
    Resultado4 = 0;
    ValorAplicado = 0;
}

void TResultadosItemImovel::LeAnoAquisicao()
{
    AnoAquisicao = DataOuVazia(LeData(*TabelaApura, QStringLiteral("DT_AQUIS"))).year();
}

void TResultadosItemImovel::LeCustoAquisicao() { CustoAquisicao = TruncaDuasCasas(LeNumero(*TabelaApura, kVrPago)); }

bool TResultadosItemImovel::OperacaoPermuta()
{
    return LeTexto(*TabelaBem, QStringLiteral("TX_OPER")).toUpper().contains(QLatin1String("PERMUTA"));
}

double TResultadosItemImovel::AdicaoPermuta() { return OperacaoPermuta() ? CustoAquisicao : 0; }

void TResultadosItemImovel::VerificaIsencao()
{
    Isento = EhPequenoValorImovel(LeTexto(*TabelaBem, QStringLiteral("IN_BAIXO")), LeData(*TabelaApura, kDtAlien),
                                  AdicaoPermuta(), LeNumero(*TabelaApura, kVrAlien));
}

void TResultadosItemImovel::VerificaUnicoImovel()
{
    IsentoUnicoImovel = EhUnicoImovel(LeTexto(*TabelaBem, QStringLiteral("IN_OUTRIMO")),
                                      LeTexto(*TabelaBem, QStringLiteral("IN_OUTRALI")), AdicaoPermuta(),
                                      LeNumero(*TabelaApura, kVrAlien));
}

void TResultadosItemImovel::VerificaIsencaoAplicacao()
{
    IsentoAplicacao = ObtemIndicadorAplicacao() == QLatin1String("S");
}

void TResultadosItemImovel::LeCustoInformado() { CustoInformado = LeNumero(*TabelaApura, kVrPago); }

void TResultadosItemImovel::CalculaCustoTorna()
{
    Permuta = OperacaoPermuta();
    CustoTorna = 0;
    // In an exchange VR_ALIEN is the cash adjustment; the property received
    // is worth the acquisition cost, so the adjustment carries its share of
    // that cost.
    if (Permuta && std::fabs(ValorAlienacao) >= 0.000001) {
        // Example: an adjustment of 50,000 and a cost of 150,000 give parte 25.00 % and CustoTorna
        // 37,500, so CalculaGanho yields 12,500.
        const double parte = TruncaDuasCasas(DivideOuZero(ValorAlienacao, ValorAlienacao + CustoAquisicao) * 100);
        CustoTorna = TruncaDuasCasas(parte * CustoAquisicao / 100);
    }
}

void TResultadosItemImovel::CalculaGanho()
{
    GanhoCapital = ZeroSeNegativo(ValorAlienacao - (Permuta ? CustoTorna : CustoAquisicao));
}

void TResultadosItemImovel::VerificaReducaoSemDesdobramento()
{
    // One percentage covers the whole cost when the property was bought after 1988, or when both
    // IN_P1 and IN_P2 are "N"; otherwise GC_REDUC splits the cost by year.
    ReducaoSemDesdobramento = AnoAquisicao > 1988 ||
        (LeTexto(*TabelaBem, QStringLiteral("IN_P1")) == QLatin1String("N") &&
         LeTexto(*TabelaBem, QStringLiteral("IN_P2")) == QLatin1String("N"));
}

void TResultadosItemImovel::CalculaPercentualReducao()
{
    PercentualReducao = ReducaoSemDesdobramento ? PercentualReducaoLei7713(QString::number(AnoAquisicao)) : 0;
}

void TResultadosItemImovel::CalculaValorReducao()
{
    if (ReducaoSemDesdobramento) {
        ValorReducao = TruncaDuasCasas(GanhoCapital * PercentualReducao / 100);
    } else {
        // Each year's share of the cost reduces its share of the gain by the
        // percentage of that year.
        ValorReducao = 0;
        TTabela& t = *TabelaReduc;
        // ValorReducao was restarted at zero, so repeated calls do not add up. Example: a cost of
        // 100,000 with a 40,000 row gives cota 40.00 %; with a gain of 10,000 that row's share is
        // 4,000, reduced at its year's percentage (50 % would give 2,000). A zero cost gives no
        // reduction.
        for (t.primeiro(); !t.fim(); t.proximo()) {
            const double parcela = LeNumero(t, QStringLiteral("VR_PARCELA"));
            const double cota = CustoAquisicao > 0 ? TruncaDuasCasas(parcela / CustoAquisicao * 100) : 0;
            const double parte = TruncaDuasCasas(GanhoCapital * cota / 100);
            ValorReducao +=
                TruncaDuasCasas(parte * PercentualReducaoLei7713(LeTexto(t, QStringLiteral("NR_ANO"))) / 100);
        }
    }
    ValorReducao = ZeroSeNegativo(ValorReducao);
}

void TResultadosItemImovel::CalculaResultado2()
{
    // Recomputing the reduction keeps Resultado2 in step with the current gain when the editor
    // calls this step alone.
    CalculaValorReducao();
    Resultado2 = ZeroSeNegativo(GanhoCapital - ValorReducao);
}

double TResultadosItemImovel::PercentualSobre(double reducao, double base)
{
    if (base <= 0 || IguaisAproximado(base, 0))
        return 0;
    return std::min(TruncaDuasCasas(reducao / base * 100), 100.0);
}

void TResultadosItemImovel::CalculaReducoesFR()
{
    VerificaReducaoSemDesdobramento();
    CalculaResultado2();
    // Only an exact "N" uses the date factors; any other answer, empty included, sums the works
    // table.
    if (ObtemIndicadorReforma() == QLatin1String("N")) {
        const FatoresReducao f =
            CalculaFatoresReducao(LeData(*TabelaApura, kDtAlien), LeData(*TabelaApura, QStringLiteral("DT_AQUIS")));
        PercentualFR1 = f.fr1;
        PercentualFR2 = f.fr2;
        ValorFR1 = TruncaDuasCasas(Resultado2 * PercentualFR1 / 100);
        Resultado3 = ZeroSeNegativo(Resultado2 - ValorFR1);
        // Example: Resultado2 10,000 with FR1 20 % gives 2,000 and Resultado3 8,000; FR2 10 % then
        // gives 800 and Resultado4 7,200.
        ValorFR2 = TruncaDuasCasas(Resultado3 * PercentualFR2 / 100);
        Resultado4 = ZeroSeNegativo(Resultado3 - ValorFR2);
        return;
    }
    // Works or parts bought from 1996 on: the editor stored the reduction of
    // every monthly portion of the cost.
    ValorFR1 = 0;
    ValorFR2 = 0;
    TTabela& t = *TabelaReforma;
    for (t.primeiro(); !t.fim(); t.proximo()) {
        ValorFR1 += LeNumero(t, QStringLiteral("VR_RED60"));
        ValorFR2 += LeNumero(t, QStringLiteral("VR_RED35"));
    }
    Resultado3 = ZeroSeNegativo(Resultado2 - ValorFR1);
    Resultado4 = ZeroSeNegativo(Resultado3 - ValorFR2);
    PercentualFR1 = PercentualSobre(ValorFR1, Resultado2);
    PercentualFR2 = PercentualSobre(ValorFR2, Resultado3);
}

double TResultadosItemImovel::GanhoAPrazo() const
{
    // For a sale before 2010 none of these figures is computed, so they stay at the zero that
    // Limpa left.
    return ZeroSeNegativo(GanhoCapital - ValorReducao - ValorFR1 - ValorFR2);
}

void TResultadosItemImovel::LeValorAplicado()
{
    // An instalment sale reads the current receipt row and a cash sale the computation row; the
    // percentage follows at once, so the two never disagree.
    ValorAplicado = LeNumero(APrazo ? *TabelaAlien : *TabelaApura, kVrAplica);
    CalculaPercentualAplicado();
}

void TResultadosItemImovel::CalculaPercentualAplicado()
{
    // Truncated to two decimals of a percent: 25,555 over 100,000 gives 2555.5, truncated to 2555,
    // so 25.55 %. A sale value of zero or less gives 0.
    PercentualAplicado = ValorAlienacao > 0 ? std::trunc(ValorAplicado / ValorAlienacao * 10000) / 100 : 0;
}

void TResultadosItemImovel::CalculaImpostoAposAplicacao()
{
    ImpostoAposAplicacao = ImpostoDevido - ImpostoDevido * PercentualAplicado / 100;
}

QString TResultadosItemImovel::ObtemIndicadorAplicacao() { return LeTexto(*TabelaBem, QStringLiteral("IN_MP252")); }

QString TResultadosItemImovel::ObtemIndicadorReforma() { return LeTexto(*TabelaBem, QStringLiteral("IN_REFORMA")); }

// A reinvestment exemption leaves nothing. Without reinvestment the gain is the received one or
// Resultado4. A partial reinvestment takes GanhoNaoAplicado for an instalment sale, else
// Resultado4 less the percentage: 10,000 at 25.55 % leaves 7,445.
double TResultadosItemImovel::ObtemGanhoAposAplicacao() const
{
    if (IsentoAplicacao)
        return 0;
    if (PercentualAplicado == 0)
        return APrazo ? GanhoRecebido : Resultado4;
    return APrazo ? GanhoNaoAplicado : Resultado4 - Resultado4 * PercentualAplicado / 100;
}
