// Worked examples of movable goods and share participations: the figures
// of the result object and the transports of the item in its collection.
#include "DadosTeste.h"
#include "FigurasResultado.h"
#include "engine/Bens.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Every row is stored under this key, and both result classes are built for it.
const QString kCpf = QStringLiteral("11144477735");

// One example item. Resultado is checked on the result object; transporte is checked on the
// collection after CriaBens.
struct CasoItem {
    const char* nome;
    QString natureza;           // "2" movable goods, "3" participation
    QVariantMap campos;         // item row (and GC_APURA) over the defaults
    QList<Receita> receitas;    // GC_ALIEN
    QList<QVariantMap> quotas;  // GC_QUOTA: CD_ESPECIE, QT_ALIEN, VR_PONDER
    Figuras resultado;
    Figuras transporte;  // Isento, Tributavel, ImpostoPago, ImpostoDevido, IsentoItem
};

// The species defaults to 2. The cost-of-two-species case expects the sum of QT_ALIEN × VR_PONDER:
// 1.000 × 1,2345 + 500 × 2,00 = 2.234,50.
QVariantMap Quota(int quantidade, double ponderado, int especie = 2)
{
    return {{"CD_ESPECIE", especie}, {"QT_ALIEN", quantidade}, {"VR_PONDER", ponderado}};
}

const CasoItem kCasos[] = {
    {"carro de 30.000,00 vendido em 10/03/2010: pequeno valor",
     "2",
     {{"DT_ALIEN", "10/03/2010"}, {"IN_BAIXO", "N"}, {"VR_ALIEN", 30000.00}, {"VR_PAGO", 20000.00}},
     {},
     {},
     {{"Isento", 1}, {"GanhoCapital", 10000.00}, {"GanhoTributavel", 0}, {"ImpostoDevido", 0}},
     {{"Isento", 10000.00}, {"Tributavel", 0}, {"ImpostoDevido", 0}, {"IsentoItem", 10000.00}}},

    {"o mesmo carro por 35.000,01 é tributado",
     "2",
     {{"DT_ALIEN", "10/03/2010"}, {"IN_BAIXO", "N"}, {"VR_ALIEN", 35000.01}, {"VR_PAGO", 20000.00}},
     {},
     {},
     {{"Isento", 0}, {"GanhoTributavel", 15000.01}, {"ImpostoDevido", 2250.00}},
     {{"Isento", 0}, {"Tributavel", 15000.01}, {"ImpostoDevido", 2250.00}, {"IsentoItem", 0}}},

    {"venda com perda",
     "2",
     {{"VR_ALIEN", 10000.00}, {"VR_PAGO", 15000.00}},
     {},
     {},
     {{"GanhoCapital", 0}, {"ImpostoDevido", 0}},
     {{"Tributavel", 0}, {"ImpostoDevido", 0}, {"Isento", 0}}},

    {"imposto pago à vista sai do tributável",
     "2",
     {{"VR_ALIEN", 50000.00}, {"VR_PAGO", 40000.00}, {"VR_IMPOSTO", 1500.00}},
     {},
     {},
     {{"GanhoTributavel", 10000.00}, {"ImpostoDevido", 1500.00}, {"ImpostoPago", 1500.00}},
     {{"Tributavel", 8500.00}, {"ImpostoPago", 1500.00}, {"ImpostoDevido", 1500.00}}},

    {"venda a prazo de 2008: percentual da primeira receita",
     "2",
     {{"DT_ALIEN", "12/06/2008"}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 90000.00}},
     {{"01", {{"VR_RECEB", 1000.00}, {"PC_DIFER", 33.33}, {"VR_IMPPAGO", 49.99}}},
      {"02", {{"VR_RECEB", 999.99}, {"PC_DIFER", 50.00}}}},
     {},
     {{"APrazo", 1},
      {"GanhoRecebido", 666.59},
      {"GanhoTributavel", 666.59},
      {"ImpostoDevido", 99.98},
      {"ImpostoPago", 49.99},
      {"GanhoNaoAplicado", 0}},
     {{"Tributavel", 616.60}, {"ImpostoPago", 49.99}, {"ImpostoDevido", 99.98}}},

    {"meses fora de 01 a 12 ficam fora das receitas",
     "2",
     {{"DT_ALIEN", "12/06/2008"}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 90000.00}},
     {{"00", {{"VR_RECEB", 500.00}, {"PC_DIFER", 50.00}, {"VR_IMPPAGO", 10.00}}},
      {"03", {{"VR_RECEB", 100.00}, {"PC_DIFER", 10.00}, {"VR_IMPPAGO", 1.00}}},
      {"13", {{"VR_RECEB", 700.00}, {"PC_DIFER", 10.00}, {"VR_IMPPAGO", 20.00}}}},
     {},
     {{"GanhoRecebido", 10.00}, {"ImpostoDevido", 1.50}, {"ImpostoPago", 1.00}},
     {{"Tributavel", 9.00}, {"ImpostoPago", 1.00}}},

    {"venda a prazo de 2010 sem valor de alienação: diferimento de 100 %",
     "2",
     {{"IN_PRAZO", "S"}, {"VR_ALIEN", 0.0}, {"VR_PAGO", 0.0}},
     {{"09", {{"VR_RECEB", 1000.00}}}},
     {},
     {{"GanhoRecebido", 1000.00}, {"GanhoTributavel", 1000.00}, {"ImpostoDevido", 150.00}},
     {{"Tributavel", 1000.00}, {"ImpostoDevido", 150.00}}},

    {"venda a prazo de 2010: diferimento pelo ganho",
     "2",
     {{"IN_PRAZO", "s"}, {"VR_ALIEN", 60000.00}, {"VR_PAGO", 40000.00}, {"VR_IMPOSTO", 77.00}},
     {{"10", {{"VR_RECEB", 30000.00}, {"VR_IMPPAGO", 100.00}}}, {"11", {{"VR_RECEB", 30000.00}}}},
     {},
     // D = 33,33 %: 9.999,00 per receipt
     {{"APrazo", 1}, {"GanhoRecebido", 19998.00}, {"ImpostoDevido", 2999.70}, {"ImpostoPago", 100.00}},
     {{"Tributavel", 19898.00}, {"ImpostoPago", 100.00}}},

    {"quotas de fundo imobiliário: 20 %",
     "3",
     {{"IN_ESPECIE", "F"}, {"VR_ALIEN", 40000.00}},
     {},
     {Quota(300, 100.00, 3)},
     {{"Aliquota", 0.20}, {"GanhoCapital", 10000.00}, {"ImpostoDevido", 2000.00}},
     {{"Tributavel", 10000.00}, {"ImpostoDevido", 2000.00}}},

    {"ações com o mesmo ganho: 15 %",
     "3",
     {{"IN_ESPECIE", "A"}, {"VR_ALIEN", 40000.00}},
     {},
     {Quota(1500, 20.00)},
     {{"Aliquota", 0.15}, {"GanhoCapital", 10000.00}, {"ImpostoDevido", 1500.00}},
     {{"Tributavel", 10000.00}, {"ImpostoDevido", 1500.00}}},

    {"custo de duas espécies: 1.000 a 1,2345 e 500 a 2,00",
     "3",
     {{"VR_ALIEN", 50000.00}},
     {},
     {Quota(1000, 1.2345, 1), Quota(500, 2.00)},
     {{"CustoAquisicao", 2234.50}, {"GanhoCapital", 47765.50}},
     {}},

    {"ações de 18.000,00 vendidas em 10/05/2010: pequeno valor",
     "3",
     {{"IN_BAIXO", "N"}, {"VR_ALIEN", 18000.00}},
     {},
     {Quota(950, 10.00)},
     {{"Isento", 1}, {"GanhoCapital", 8500.00}, {"GanhoTributavel", 0}, {"ImpostoDevido", 0}},
     {{"Isento", 8500.00}, {"IsentoItem", 8500.00}, {"Tributavel", 0}}},

    {"imposto retido maior que o tributável: transporte negativo",
     "3",
     {{"VR_ALIEN", 1003.00}, {"VR_IMP_RENDA_FONTE", 5.00}, {"VR_IMP_DEV_APOS_COMP", 0.0}},
     {},
     {Quota(1000, 1.00)},
     {{"GanhoTributavel", 3.00}, {"ImpostoRetidoFonte", 5.00}, {"ImpostoPago", 0}},
     {{"Tributavel", -2.00}}},

    {"participação a prazo: retenções e compensações somadas das receitas",
     "3",
     {{"IN_PRAZO", "S"}, {"VR_ALIEN", 20000.00}, {"VR_IMP_RENDA_FONTE", 999.00}},
     {{"07",
       {{"VR_RECEB", 10000.00},
        {"VR_IMPPAGO", 100.00},
        {"VR_IMP_RENDA_FONTE", 1.50},
        {"VR_IMP_DEV_APOS_COMP", 148.50}}},
      {"08", {{"VR_RECEB", 10000.00}, {"VR_IMP_RENDA_FONTE", 2.50}, {"VR_IMP_DEV_APOS_COMP", 147.50}}}},
     {Quota(1000, 10.00)},
     {{"GanhoRecebido", 10000.00},
      {"ImpostoDevido", 1500.00},
      {"ImpostoPago", 100.00},
      {"ImpostoRetidoFonte", 4.00},
      {"ImpostoAposCompensacao", 296.00}},
     {{"Tributavel", 9896.00}, {"ImpostoPago", 100.00}, {"ImpostoDevido", 1500.00}}},
};

// Failures name the case, not its bytes.
void PrintTo(const CasoItem& caso, std::ostream* os) { *os << caso.nome; }

class ExemplosItem : public ::testing::TestWithParam<CasoItem> { };

TEST_P(ExemplosItem, ResultadoETransporte)
{
    const CasoItem& caso = GetParam();
    const QString contexto = QString::fromUtf8(caso.nome);
    DiretorioTeste dados;
    if (caso.natureza == QLatin1String("2"))
        InsereMovel(kCpf, "01", caso.campos);
    else
        InsereParticipacao(kCpf, "01", caso.campos);
    // Receipts are keyed by the case's nature code, so movable and participation rows of item "01"
    // stay apart.
    InsereReceitas(kCpf, caso.natureza, "01", caso.receitas);
    // Each quota row is a by-value copy, so the item keys are added without changing the constant
    // case.
    for (QVariantMap q : caso.quotas) {
        q.insert({{"NR_CPF", kCpf}, {"NR_ITEM", "01"}});
        InsereLinha("GC_QUOTA", q);
    }

    // A pointer to the base class lets one sequence of calls serve either item kind.
    std::unique_ptr<TResultadosItem> r;
    if (caso.natureza == QLatin1String("2"))
        r = std::make_unique<TResultadosItemMovel>(nullptr, kCpf);
    else
        r = std::make_unique<TResultadosItemParticipacao>(nullptr, kCpf);
    r->DefineItem("01");
    r->AbreTabelas();
    r->Calcula();
    // The figures of the result object are checked before the collection is built.
    ConfereFiguras(FigurasDe(*r), caso.resultado, contexto);

    // The Moveis and Participacoes collections read below exist only after this call.
    CriaBens(kCpf);
    // The cast gives both branches of ?: the common type TBens.
    const TBens& bens = caso.natureza == QLatin1String("2") ? static_cast<const TBens&>(*Moveis) : *Participacoes;
    // The transport is not floored: with 5,00 withheld against 3,00 taxable, Tributavel is
    // expected to be −2,00.
    const TransporteItem t = bens.ObtemTransporte(1);
    // In the participation instalment case, D is 50 %, so the two 10.000 receipts give 10.000 of
    // gain and 1.500 of tax. Withholding is summed from the receipts (1,50 + 2,50 = 4,00), not
    // read from the item's 999,00. Tributavel is then 10.000 − 100 − 4 = 9.896.
    ConfereFiguras({{"Isento", t.Isento},
                    {"Tributavel", t.Tributavel},
                    {"ImpostoPago", t.ImpostoPago},
                    {"ImpostoDevido", t.ImpostoDevido},
                    {"IsentoItem", bens.ObtemIsentoItem(1)}},
                   caso.transporte, contexto + " (transporte)");
}

// Each element of kCasos runs once, named through PrintTo.
INSTANTIATE_TEST_SUITE_P(MovelParticipacao, ExemplosItem, ::testing::ValuesIn(kCasos));

// The participation editor calls single steps on its own tables: the sums
// over the receipts truncate every running sum and leave out months that
// do not exist; a cash sale reads the item row instead.
TEST(PassosDoEditor, SomasDasReceitasOuValorAVista)
{
    DiretorioTeste dados;
    InsereParticipacao(kCpf, "01",
                       {{"IN_PRAZO", "S"},
                        {"VR_ALIEN", 20000.00},
                        {"VR_IMPOSTO", 999.00},
                        {"VR_IMP_RENDA_FONTE", 888.00}});
    InsereReceitas(kCpf, "3", "01",
                   {{"02", {{"VR_IMPPAGO", 10.004}, {"VR_IMP_RENDA_FONTE", 1.25}}},
                    {"05", {{"VR_IMPPAGO", 20.003}, {"VR_IMP_DEV_APOS_COMP", 7.00}}},
                    {"14", {{"VR_IMPPAGO", 500.00}, {"VR_IMP_RENDA_FONTE", 9.00}}}});
    // The owner maps each table name to its file, standing in for the tables the participation
    // editor holds.
    DonoDeTabelas dono({{"TbGc_Alien", "GC_ALIEN.DB"}, {"TbGc_Quota", "GC_QUOTA.DB"}, {"TbGc_Parti", "GC_PARTI.DB"}});
    // The participation table is limited to this taxpayer, nature "3" and item "01", so the steps
    // see only that item's row.
    FiltraItem(dono.tabela("TbGc_Parti"), kCpf, "3", "01");

    // Given an owner, the steps read its tables; no AbreTabelas is called here.
    TResultadosItemParticipacao r(&dono, kCpf);
    r.DefineItem("01");
    // VerificaPrazo runs first because the Le* steps choose by its result between summing receipts
    // and reading the item row.
    r.VerificaPrazo();
    r.LeImpostoPago();
    r.LeImpostoRetidoFonte();
    r.LeImpostoAposCompensacao();
    EXPECT_TRUE(r.ObtemAPrazo());
    // 10,004 truncates to 10,00, and 10,00 + 20,003 truncates to 30,00. Month "14" and its 500,00
    // are left out.
    EXPECT_DOUBLE_EQ(r.ObtemImpostoPago(), 30.00);
    EXPECT_DOUBLE_EQ(r.ObtemImpostoRetidoFonte(), 1.25);
    EXPECT_DOUBLE_EQ(r.ObtemImpostoAposCompensacao(), 7.00);

    // The switch to a cash sale is written on the owner's table. The object sees it at the next
    // VerificaPrazo without reopening anything.
    TTabela& parti = dono.tabela("TbGc_Parti");
    parti.edita();
    parti.campo("IN_PRAZO").defineTexto("N");
    parti.grava();
    r.VerificaPrazo();
    r.LeImpostoPago();
    r.LeImpostoRetidoFonte();
    // As a cash sale, the figures come from the item row's VR_IMPOSTO and VR_IMP_RENDA_FONTE.
    EXPECT_DOUBLE_EQ(r.ObtemImpostoPago(), 999.00);
    EXPECT_DOUBLE_EQ(r.ObtemImpostoRetidoFonte(), 888.00);
}

}  // namespace
