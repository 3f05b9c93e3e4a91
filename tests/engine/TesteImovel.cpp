// Worked examples of the real-estate rules, each computed from rows stored
// as the editor stores them, by a free-standing result object.
#include "DadosTeste.h"
#include "FigurasResultado.h"
#include "engine/TResultadosItemImovel.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Every row in every case is stored under this one taxpayer key. The result object is built for
// the same key, so its reads find those rows.
const QString kCpf = QStringLiteral("11144477735");

// One worked example: the rows to store for item "01", plus only the figures that this case is
// about.
struct CasoImovel {
    const char* nome;
    QVariantMap campos;          // GC_IMOVE and GC_APURA fields over the defaults
    QList<Receita> receitas;     // GC_ALIEN rows
    QList<QVariantMap> reforma;  // GC_REFORMA rows (NR_ANO, NR_MES, VR_RED60, VR_RED35...)
    Figuras esperadas;
};

// The 1985 house sold on 20/08/2010 with a gain of 100.000,00.
const QVariantMap kCasa1985{{"DT_AQUIS", "10/03/1985"},
                            {"DT_ALIEN", "20/08/2010"},
                            {"VR_ALIEN", 300000.00},
                            {"VR_PAGO", 200000.00}};

// Returns a copy of base with each key of mais written over it, so a case can change one field of
// the shared kCasa1985 without touching it. For example, Com(kCasa1985, {{"DT_AQUIS",
// "10/03/1990"}}) keeps the sale values and moves only the acquisition date.
QVariantMap Com(QVariantMap base, const QVariantMap& mais)
{
    for (auto it = mais.cbegin(); it != mais.cend(); ++it)
        base[it.key()] = it.value();
    return base;
}

// Sale of an item acquired in 2000 with a gain of 10.000,00 and the monthly
// cost breakdown (IN_REFORMA "S"), whose reductions the editor stored.
QVariantMap Reforma(double venda = 110000.00, double custo = 100000.00)
{
    // Selling for 110.000,00 against a cost of 100.000,00 gives a gain of 10.000,00. That round
    // base makes the stored reductions of the reform cases read as plain percentages.
    return {{"DT_AQUIS", "10/03/2000"},
            {"DT_ALIEN", "20/08/2010"},
            {"VR_ALIEN", venda},
            {"VR_PAGO", custo},
            {"IN_REFORMA", "S"}};
}

// One cost row, always March 2000 with an instalment of 1.000,00; only the two stored reductions
// change. The reform cases expect ValorFR1 and ValorFR2 to be the sums of VR_RED60 and VR_RED35
// over the rows.
QVariantMap Parcela(double red60, double red35)
{
    return {{"NR_ANO", "2000"}, {"NR_MES", "03"}, {"VR_PARCELA", 1000.00}, {"VR_RED60", red60}, {"VR_RED35", red35}};
}

// Trace of the 1985 case: the gain is 300.000 − 200.000 = 100.000. The 20 % reduction leaves
// 80.000. FR1 at 50,92 % takes 40.736,00, leaving 39.264,00. FR2 at 18,05 % takes 7.087,15,
// leaving 32.176,85. Fifteen percent of that is 4.826,5275, which is expected as 4.826,52, so the
// tax is truncated, not rounded.
const CasoImovel kCasos[] = {
    {"casa de 1985 vendida em 20/08/2010",
     kCasa1985,
     {},
     {},
     {{"GanhoCapital", 100000.00},
      {"ReducaoSemDesdobramento", 1},
      {"PercentualReducao", 20},
      {"ValorReducao", 20000.00},
      {"Resultado2", 80000.00},
      {"PercentualFR1", 50.92},
      {"ValorFR1", 40736.00},
      {"Resultado3", 39264.00},
      {"PercentualFR2", 18.05},
      {"ValorFR2", 7087.15},
      {"Resultado4", 32176.85},
      {"GanhoTributavel", 32176.85},
      {"ImpostoDevido", 4826.52},
      {"ImpostoAposAplicacao", 4826.52},
      {"AnoAquisicao", 1985}}},

    {"aquisição em 1990: sem redução da Lei 7.713",
     Com(kCasa1985, {{"DT_AQUIS", "10/03/1990"}}),
     {},
     {},
     {{"PercentualReducao", 0},
      {"ValorReducao", 0},
      {"Resultado2", 100000.00},
      {"PercentualFR1", 50.92},
      {"ValorFR1", 50920.00}}},

    {"permuta com torna de 50.000,00 e custo de 150.000,00",
     {{"TX_OPER", "Permuta com recebimento de torna"},
      {"IN_BAIXO", "N"},
      {"DT_AQUIS", "02/05/1999"},
      {"DT_ALIEN", "15/09/2010"},
      {"VR_ALIEN", 50000.00},
      {"VR_PAGO", 150000.00}},
     {},
     {},
     {{"Permuta", 1}, {"CustoTorna", 37500.00}, {"GanhoCapital", 12500.00}, {"Isento", 0}, {"IsentoUnicoImovel", 0}}},

    {"permuta: o limite de pequeno valor soma torna e custo",
     {{"TX_OPER", "PERMUTA"}, {"IN_BAIXO", "N"}, {"VR_ALIEN", 10000.00}, {"VR_PAGO", 30000.00}},
     {},
     {},
     {{"Permuta", 1}, {"Isento", 0}, {"CustoTorna", 7500.00}, {"GanhoCapital", 2500.00}}},

    {"permuta de até 440.000,00 com torna e custo: único imóvel",
     {{"TX_OPER", "permuta com recebimento de torna"},
      {"IN_OUTRIMO", "N"},
      {"IN_OUTRALI", "N"},
      {"VR_ALIEN", 50000.00},
      {"VR_PAGO", 150000.00}},
     {},
     {},
     {{"IsentoUnicoImovel", 1},
      {"GanhoCapital", 12500.00},
      {"GanhoTributavel", 0},
      {"ImpostoDevido", 0},
      {"ImpostoAposAplicacao", 0}}},

    {"pequeno valor: 35.000,00 depois de 15/06/2005",
     {{"IN_BAIXO", "N"}, {"VR_ALIEN", 35000.00}, {"VR_PAGO", 20000.00}},
     {},
     {},
     {{"Isento", 1}, {"GanhoCapital", 15000.00}, {"GanhoTributavel", 0}, {"ImpostoDevido", 0}}},

    {"único imóvel de 440.000,00",
     {{"IN_OUTRIMO", "N"},
      {"IN_OUTRALI", "N"},
      {"VR_ALIEN", 440000.00},
      {"VR_PAGO", 250000.00},
      {"VR_IMPOSTO", 100.00}},
     {},
     {},
     {{"IsentoUnicoImovel", 1},
      {"GanhoCapital", 190000.00},
      {"GanhoTributavel", 0},
      {"ImpostoDevido", 0},
      {"ImpostoPago", 100.00}}},

    {"440.000,01 não é único imóvel isento",
     {{"IN_OUTRIMO", "N"}, {"IN_OUTRALI", "N"}, {"VR_ALIEN", 440000.01}, {"VR_PAGO", 250000.00}},
     {},
     {},
     {{"IsentoUnicoImovel", 0}, {"GanhoCapital", 190000.01}}},

    {"aplicação integral em imóvel residencial (IN_MP252 S)",
     {{"IN_MP252", "S"},
      {"DT_AQUIS", "11/11/2001"},
      {"DT_ALIEN", "05/07/2010"},
      {"VR_ALIEN", 200000.00},
      {"VR_PAGO", 120000.00}},
     {},
     {},
     {{"IsentoAplicacao", 1},
      {"GanhoCapital", 80000.00},
      {"GanhoTributavel", 0},
      {"ImpostoDevido", 0},
      {"ImpostoAposAplicacao", 0},
      {"GanhoAposAplicacao", 0}}},

    {"aplicação parcial de 60.000,00 numa venda de 200.000,00",
     {{"IN_MP252", "P"},
      {"DT_AQUIS", "10/03/2005"},
      {"DT_ALIEN", "05/07/2010"},
      {"VR_ALIEN", 200000.00},
      {"VR_PAGO", 120000.00},
      {"VR_APLICA", 60000.00}},
     {},
     {},
     // FR1 over 9 months (5,24 %), FR2 over 56 (17,77 %); the tax after the
     // reinvestment is not truncated
     {{"ValorAplicado", 60000.00},
      {"PercentualAplicado", 30.00},
      {"Resultado4", 62336.92},
      {"ImpostoDevido", 9350.53},
      {"ImpostoAposAplicacao", 6545.371},
      {"GanhoAposAplicacao", 43635.844}}},

    {"venda de ano anterior: só os recebimentos de 2010",
     {{"DT_ALIEN", "12/06/2008"}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 90000.00}},
     {{"01", {{"VR_RECEB", 1000.00}, {"PC_DIFER", 33.33}, {"VR_IMPPAGO", 20.00}}},
      {"02", {{"VR_RECEB", 999.99}, {"PC_DIFER", 50.00}, {"PC_APLICA", 50.00}}}},
     {},
     {{"APrazo", 1},
      {"AnoAlienacao", 2008},
      {"GanhoCapital", 0},
      {"GanhoRecebido", 666.59},
      {"GanhoNaoAplicado", 333.30 + 166.64},
      {"GanhoTributavel", 666.59},
      {"ImpostoDevido", 49.99 + 49.99},
      {"ImpostoAposAplicacao", 49.99 + 24.99},
      {"ImpostoPago", 20.00}}},

    {"venda a prazo de 2010: diferimento pelo ganho",
     {{"IN_PRAZO", "S"},
      {"DT_AQUIS", "10/03/2000"},
      {"VR_ALIEN", 200000.00},
      {"VR_PAGO", 150000.00},
      {"VR_IMPOSTO", 999.00}},
     {{"09", {{"VR_RECEB", 10000.00}, {"VR_IMPPAGO", 300.00}}},
      {"13", {{"VR_RECEB", 50000.00}, {"VR_IMPPAGO", 900.00}}}},  // no such month: skipped
     {},
     // gain after FR1 (33,81 %) and FR2 (18,05 %): 27.121,36; D = 13,56 %
     {{"Resultado4", 27121.36},
      {"GanhoRecebido", 1356.00},
      {"GanhoTributavel", 1356.00},
      {"ImpostoDevido", 203.40},
      {"ImpostoPago", 300.00}}},

    {"reforma: resíduo de ponto flutuante não vira base de percentual",
     {{"DT_AQUIS", "10/03/1956"},
      {"DT_ALIEN", "20/08/2010"},
      {"VR_ALIEN", 165318.54},
      {"VR_PAGO", 91390.23},
      {"IN_REFORMA", "S"}},
     {},
     {Parcela(24809.58, 0)},
     {{"PercentualReducao", 100},
      {"ValorReducao", 73928.31},
      {"ValorFR1", 24809.58},
      {"PercentualFR1", 0},
      {"Resultado3", 0},
      {"PercentualFR2", 0},
      {"Resultado4", 0},
      {"ImpostoDevido", 0}}},

    {"reforma: percentual acima de 100 % fica em 100,00",
     Reforma(),
     {},
     {Parcela(18227.00, 0)},
     {{"Resultado2", 10000.00},
      {"ValorFR1", 18227.00},
      {"PercentualFR1", 100.00},
      {"Resultado3", 0},
      {"PercentualFR2", 0}}},

    {"reforma: desdobramento comum mantém os percentuais calculados",
     Reforma(),
     {},
     {Parcela(2000.00, 600.00), Parcela(1000.00, 400.00)},
     {{"Resultado2", 10000.00},
      {"ValorFR1", 3000.00},
      {"PercentualFR1", 30.00},
      {"Resultado3", 7000.00},
      {"ValorFR2", 1000.00},
      {"PercentualFR2", 14.28},
      {"Resultado4", 6000.00},
      {"ImpostoDevido", 900.00}}},

    {"reforma sem linhas: nenhuma redução FR",
     Reforma(),
     {},
     {},
     {{"ValorFR1", 0}, {"PercentualFR1", 0}, {"ValorFR2", 0}, {"Resultado4", 10000.00}}},
};

// Failures name the case, not its bytes.
void PrintTo(const CasoImovel& caso, std::ostream* os) { *os << caso.nome; }

// Each element of kCasos is one instance of this fixture, reached through GetParam.
class ExemplosImovel : public ::testing::TestWithParam<CasoImovel> { };

TEST_P(ExemplosImovel, Figuras)
{
    const CasoImovel& caso = GetParam();
    DiretorioTeste dados;
    // The case's fields go over the stored defaults of item "01". In the exchange cases,
    // CustoTorna is the cost prorated by torna over torna plus cost: 150.000 × 50.000 / 200.000 =
    // 37.500, so the gain is 12.500.
    InsereImovel(kCpf, "01", caso.campos);
    // In the prior-year sale, the first receipt's PC_DIFER of 33,33 % is applied to both receipts.
    // That gives 1.000,00 → 333,30 and 999,99 → 333,29, summing to 666,59. The second receipt's
    // PC_APLICA of 50 % leaves 166,64 not reinvested and halves its 49,99 tax to 24,99.
    InsereReceitas(kCpf, "1", "01", caso.receitas);
    // Each row is a by-value copy, so the item keys are added without touching the constant case.
    // In the common reform case, VR_RED60 sums to 3.000 (30 % of 10.000). VR_RED35 sums to 1.000,
    // which over the remaining 7.000 is 14,2857 %, expected as 14,28.
    for (QVariantMap linha : caso.reforma) {
        linha.insert({{"NR_CPF", kCpf}, {"NR_ITEM", "01"}});
        InsereLinha("GC_REFORMA", linha);
    }

    // With no owner passed, the tables are opened by AbreTabelas below.
    TResultadosItemImovel r(nullptr, kCpf);
    // DefineItem picks the item and Calcula fills every figure that FigurasDe reads. The last test
    // in this file opens the tables before choosing the item, so either order works for those two
    // calls.
    r.DefineItem("01");
    r.AbreTabelas();
    r.Calcula();
    // The UTF-8 case name keeps its accents in the failure context.
    ConfereFiguras(FigurasDe(r), caso.esperadas, QString::fromUtf8(caso.nome));
}

// Failures are reported under the case's nome through PrintTo.
INSTANTIATE_TEST_SUITE_P(Imovel, ExemplosImovel, ::testing::ValuesIn(kCasos));

// A partial reinvestment reduces the tax in proportion: tax × (1 − 30 %).
TEST(ImpostoAposAplicacao, ProporcionalAoPercentualAplicado)
{
    DiretorioTeste dados;
    // The reinvested 60.000 out of a 200.000 sale is 30 %, so the expected tax factor is 0,70.
    InsereImovel(kCpf, "01",
                 Com(kCasa1985,
                     {{"IN_MP252", "P"}, {"VR_ALIEN", 200000.00}, {"VR_PAGO", 100000.00}, {"VR_APLICA", 60000.00}}));
    TResultadosItemImovel r(nullptr, kCpf);
    r.DefineItem("01");
    r.AbreTabelas();
    r.Calcula();
    EXPECT_DOUBLE_EQ(r.ObtemPercentualAplicado(), 30.00);
    // A tolerance of 1e-9 requires the exact product, so this tax is not truncated to cents.
    EXPECT_NEAR(r.ObtemImpostoAposAplicacao(), r.ObtemImpostoDevido() * 0.70, 1e-9);
}

// The result object serves one item after another, as the collections use
// it: an exempt instalment sale reads the reinvested amount from its own
// receipts, never from the row the previous item left current.
TEST(ValorAplicado, PrazoIsentoLeSoAsPropriasReceitas)
{
    DiretorioTeste dados;
    // Item 01 is an instalment sale with partial reinvestment. Its only receipt carries VR_APLICA
    // 50.000.
    InsereImovel(kCpf, "01", Com(kCasa1985, {{"IN_PRAZO", "S"}, {"IN_MP252", "P"}}));
    InsereReceitas(kCpf, "1", "01", {{"08", {{"VR_RECEB", 100000.00}, {"VR_APLICA", 50000.00}}}});
    // Item 02 sells for 300.000, within 440.000, with both other-property answers "N", so it is
    // exempt as the only property. Its receipt has no VR_APLICA.
    InsereImovel(
        kCpf, "02",
        {{"IN_PRAZO", "S"}, {"IN_OUTRIMO", "N"}, {"IN_OUTRALI", "N"}, {"VR_ALIEN", 300000.00}, {"VR_PAGO", 250000.00}});
    InsereReceitas(kCpf, "1", "02", {{"09", {{"VR_RECEB", 300000.00}}}});

    TResultadosItemImovel r(nullptr, kCpf);
    // The tables are opened once, before either item is chosen, and the same object then serves
    // both items.
    r.AbreTabelas();
    r.DefineItem("01");
    r.Calcula();
    // ASSERT stops here unless item 01 read its own reinvested amount. Without that, the zeros
    // checked after the switch would prove nothing.
    ASSERT_DOUBLE_EQ(r.ObtemValorAplicado(), 50000.00);
    r.DefineItem("02");
    r.Calcula();
    EXPECT_TRUE(r.ObtemIsentoUnicoImovel());
    // If the exempt branch read the receipt row that item 01 left current, this would be 50.000.
    EXPECT_DOUBLE_EQ(r.ObtemValorAplicado(), 0);
    EXPECT_DOUBLE_EQ(r.ObtemPercentualAplicado(), 0);
}

}  // namespace
