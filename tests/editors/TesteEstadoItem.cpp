// Loading an item into its state, as the editors, the export and the
// printing do: page flags, labels, month grids, what loading writes, and
// the unloading.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/EstadoItemParticipacao.h"
#include "editors/GradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/TControlaNotebookMenu.h"
#include "engine/Bens.h"
#include "engine/TResultadosItem.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/ErroBanco.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture shared by every test here: it holds a test data directory and records the messages
// shown, so each test can check what the user would have seen.
class EstadoItemTeste : public testing::Test {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

// One loading case: the kind of item (1 real estate, 2 movable goods, 3 participation), the fields
// that differ from the defaults inserted by the helpers, the page indices expected to be enabled,
// and whether the instalment group is enabled.
struct CasoFichas {
    const char* nome;
    int tipo;
    QVariantMap campos;
    QList<int> fichas;
    bool grupoPrazo;
};

// Read across the rows: sales of 2010 enable pages 0 to 2, then page 3 when sold in instalments or
// page 4 when sold for cash. The real estate sold in instalments but exempt for small value gets
// the cash set {0, 1, 2, 4}. Sales of earlier years leave only pages 0 and 3 and disable the
// instalment group. Movable goods use one page fewer: {0, 1, 3} for cash and {0, 1, 2} for
// instalments.
const CasoFichas kFichas[] = {
    {"imóvel à vista de 2010", 1, {}, {0, 1, 2, 4}, true},
    {"imóvel a prazo de 2010", 1, {{"IN_PRAZO", "S"}}, {0, 1, 2, 3}, true},
    {"imóvel a prazo isento por pequeno valor",
     1,
     {{"IN_PRAZO", "S"}, {"IN_BAIXO", "N"}, {"VR_ALIEN", 30000.00}, {"VR_PAGO", 10000.00}},
     {0, 1, 2, 4},
     true},
    {"imóvel de 2009", 1, {{"DT_ALIEN", "10/10/2009"}, {"IN_PRAZO", "S"}}, {0, 3}, false},
    {"bem móvel à vista de 2010", 2, {}, {0, 1, 3}, true},
    {"bem móvel a prazo de 2010", 2, {{"IN_PRAZO", "S"}, {"VR_ALIEN", 50000.00}}, {0, 1, 2}, true},
    {"bem móvel de 2008", 2, {{"DT_ALIEN", "12/06/2008"}, {"IN_PRAZO", "S"}}, {0, 2}, false},
    {"participação à vista de 2010", 3, {}, {0, 1, 2, 4}, true},
    {"participação a prazo de 2010", 3, {{"IN_PRAZO", "S"}, {"VR_ALIEN", 50000.00}}, {0, 1, 2, 3}, true},
    {"participação de 2009", 3, {{"DT_ALIEN", "01/12/2009"}, {"IN_PRAZO", "S"}}, {0, 3}, false},
};

class FichasAoCarregar : public EstadoItemTeste, public testing::WithParamInterface<CasoFichas> { };

// Items of every kind are inserted as "01", and CriaEstadoItem picks the state class from the
// kind, so one body covers all ten cases.
TEST_P(FichasAoCarregar, ComoOEditorAsAjusta)
{
    const CasoFichas& caso = GetParam();
    InsereItem(caso.tipo, QStringLiteral("01"), caso.campos);
    auto estado = CriaEstadoItem(caso.tipo);
    estado->CarregaItem(kCpfTeste, QStringLiteral("01"));
    EXPECT_EQ(FichasHabilitadas(*estado), caso.fichas) << caso.nome;
    EXPECT_EQ(estado->GrupoPrazoHabilitado(), caso.grupoPrazo) << caso.nome;
    // The menu follows the middle pages; its last entry never changes.
    const TControlaNotebookMenu& menu = *estado->Fichas();
    // Entry 0 and the last entry are left out of the comparison; each middle entry e must be
    // enabled exactly when page e is.
    for (int e = 1; e + 1 < menu.EntradasMenu(); ++e)
        EXPECT_EQ(menu.EntradaMenuHabilitada(e), caso.fichas.contains(e)) << caso.nome << " entrada " << e;
    EXPECT_TRUE(menu.EntradaMenuHabilitada(menu.EntradasMenu() - 1));
}

INSTANTIATE_TEST_SUITE_P(TresEspecies, FichasAoCarregar, testing::ValuesIn(kFichas));

// Real estate acquired in 1985 and sold in August 2010 for 300.000,00 against 200.000,00 paid. The
// gain of 100.000,00 takes the 20% reduction (20.000,00), leaving 80.000,00. The factor 50,92%
// then removes 40.736,00, leaving 39.264,00. The factor 18,05% removes 7.087,15, leaving
// 32.176,85. The tax due, 4.826,52, is 15% of 32.176,85 to the cent.
TEST_F(EstadoItemTeste, ImovelMostraAsFigurasDaReducao)
{
    InsereImovel(kCpfTeste, QStringLiteral("01"),
                 {{"DT_AQUIS", "10/03/1985"},
                  {"DT_ALIEN", "20/08/2010"},
                  {"VR_ALIEN", 300000.00},
                  {"VR_PAGO", 200000.00},
                  {"TX_BEM", "Casa na praia"}});
    // The concrete state class is used directly, without CriaEstadoItem, because only real estate
    // has these labels.
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));

    // The keys are label names and the values their expected text, in Brazilian number format.
    // LbItem shows the item number followed by "  -  ".
    const QMap<QString, QString> esperados{{"LaTotBmi_Vr_Alien", "300.000,00"},
                                           {"LaTotBmi_Vr_Custo", "0,00"},
                                           {"LaTotBmi_vr_result1", "100.000,00"},
                                           {"LaTotBmi_vr_pasred", "100.000,00"},
                                           {"LaTotBmi_pc_reduc", "20%"},
                                           {"LaTotBmi_reduc", "20.000,00"},
                                           {"LaTotBmi_vr_result2", "80.000,00"},
                                           {"LaTotBmi_ft_reduc60", "50,92%"},
                                           {"LaTotBmi_vr_reduc60", "40.736,00"},
                                           {"LaTotBmi_vr_result3", "39.264,00"},
                                           {"LaTotBmi_ft_reduc35", "18,05%"},
                                           {"LaTotBmi_vr_reduc35", "7.087,15"},
                                           {"LaTotBmi_vr_result4", "32.176,85"},
                                           {"LaTotResult", "32.176,85"},
                                           {"LaTotResult5", "32.176,85"},
                                           {"LaPercAplic", "0,00%"},
                                           {"LaTotImpDev", "4.826,52"},
                                           {"LabExclusivoVista", "32.176,85"},
                                           // reductions 20.000,00 + 40.736,00 + 7.087,15 are exempt income
                                           {"LabIsentoVista", "67.823,15"},
                                           {"LabIsentoPrazo", "67.823,15"},
                                           {"LabExclusivoPrazo", "0,00"},
                                           {"LbItem", "01  -  "},
                                           {"LaDescricao", "Casa na praia"},
                                           {"LbValorAlien", "Valor de alienação (R$)"},
                                           {"LbValorAlienApuracao", "Valor de alienação (R$)"}};
    // Each mismatch reports the label's name, so one failing figure does not hide the others.
    for (auto it = esperados.cbegin(); it != esperados.cend(); ++it)
        EXPECT_EQ(estado.Rotulo(it.key()), it.value()) << qPrintable(it.key());
}

// When the operation text names an exchange with a balance received, the sale-value labels read
// "Valor da torna". The cost shown is 37.500,00, a quarter of the 150.000,00 paid, which matches
// 50.000 / (50.000 + 150.000).
TEST_F(EstadoItemTeste, PermutaTrocaORotuloDoValor)
{
    InsereImovel(kCpfTeste, QStringLiteral("01"),
                 {{"TX_OPER", "Permuta com recebimento de torna"}, {"VR_ALIEN", 50000.00}, {"VR_PAGO", 150000.00}});
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    EXPECT_EQ(estado.Rotulo("LbValorAlien"), "Valor da torna (R$)");
    EXPECT_EQ(estado.Rotulo("LbValorAlienApuracao"), "Valor da torna (R$)");
    EXPECT_EQ(estado.Rotulo("LaTotBmi_Vr_Custo"), "37.500,00");
}

// A movable good sold for 30.000,00 and bought for 20.000,00 gains 10.000,00. Because the item
// counts as exempt, that gain appears as exempt cash income, while the taxable result and the tax
// due stay at zero.
TEST_F(EstadoItemTeste, BemMovelIsentoMostraOGanhoComoIsento)
{
    InsereMovel(kCpfTeste, QStringLiteral("01"),
                {{"DT_ALIEN", "10/03/2010"}, {"IN_BAIXO", "N"}, {"VR_ALIEN", 30000.00}, {"VR_PAGO", 20000.00}});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    EXPECT_TRUE(estado.EhIsento());
    EXPECT_EQ(estado.Rotulo("LaTotBmi_vr_result1"), "10.000,00");
    EXPECT_EQ(estado.Rotulo("LaTotResult"), "0,00");
    EXPECT_EQ(estado.Rotulo("LaTotImpDev"), "0,00");
    EXPECT_EQ(estado.Rotulo("LabIsentoVista"), "10.000,00");
    EXPECT_EQ(estado.Rotulo("LabIsentoPrazo"), "0,00");
}

// Two cost rows: 1000 units at 1,2345 cost 1.234,50, and 500 at 2,00 cost 1.000,00, for 2.234,50
// in all. The gain is 10.000,00 − 2.234,50 = 7.765,50. The tax is 15% of that, 1.164,82, and less
// the 100,00 withheld it is 1.064,82.
TEST_F(EstadoItemTeste, ParticipacaoCustoDasQuotasERetencao)
{
    InsereParticipacao(kCpfTeste, QStringLiteral("01"),
                       {{"VR_ALIEN", 10000.00}, {"VR_IMP_RENDA_FONTE", 100.00}, {"NM_SOC", "Fábrica S.A."}});
    InsereLinha(
        "GC_QUOTA",
        {{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"CD_ESPECIE", 2}, {"QT_ALIEN", 1000}, {"VR_PONDER", 1.2345}});
    InsereLinha("GC_QUOTA",
                {{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"CD_ESPECIE", 1}, {"QT_ALIEN", 500}, {"VR_PONDER", 2.00}});
    EstadoItemParticipacao estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));

    TTabela& quota = estado.Tabela("TbGc_quota");
    QList<double> custos;
    // The cost table is walked in its own order; the expected list shows the species-2 row first,
    // as inserted.
    for (quota.primeiro(); !quota.fim(); quota.proximo())
        custos << quota.campo("VR_CUSTO").comoNumero();
    EXPECT_EQ(custos, QList<double>({1234.50, 1000.00}));
    EXPECT_EQ(estado.Rotulo("LaTotPs_Custo"), "2.234,50");
    EXPECT_EQ(estado.Rotulo("LaTotPs_vr_result1"), "7.765,50");
    EXPECT_EQ(estado.Rotulo("LaTotImpDev"), "1.164,82");
    EXPECT_EQ(estado.Rotulo("LaTotImpDevidoAposComp"), "1.064,82");
    EXPECT_EQ(estado.Rotulo("LaDescricao"), "Fábrica S.A.");
    // A participation of the default kind gets the common grid, and its withholding field is
    // visible.
    EXPECT_EQ(estado.SgPrazo().Tag(), GradePrazo::kTagComum);
    EXPECT_TRUE(estado.RetencaoVisivel());
}

// Per participation kind: the grid tag expected, whether column 5 (withholding) is a tab stop, and
// the heading of column 4 in row 0.
struct CasoVariante {
    const char* especie;
    int tag;
    bool retencaoDigitavel;
    const char* titulo;
};

class VarianteParticipacao : public EstadoItemTeste, public testing::WithParamInterface<CasoVariante> { };

TEST_P(VarianteParticipacao, GradePelaEspecie)
{
    const CasoVariante& caso = GetParam();
    InsereParticipacao(kCpfTeste, QStringLiteral("01"), {{"IN_ESPECIE", caso.especie}, {"IN_PRAZO", "S"}});
    EstadoItemParticipacao estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    EXPECT_EQ(estado.SgPrazo().Tag(), caso.tag);
    EXPECT_EQ(estado.SgPrazo().ParadaTab(5), caso.retencaoDigitavel);
    EXPECT_EQ(estado.SgPrazo().Celula(0, 4), QString::fromUtf8(caso.titulo));
}

// Shares ("A") and quotas ("Q") show 15% in the heading, while real-estate funds ("F") show 20%;
// only shares leave the withholding column typeable.
INSTANTIATE_TEST_SUITE_P(
    Especies, VarianteParticipacao,
    testing::Values(CasoVariante{"A", GradePrazo::kTagComum, true, "Imposto devido (Res. 2 x 15%)"},
                    CasoVariante{"Q", GradePrazo::kTagQuotas, false, "Imposto devido (Res. 2 x 15%)"},
                    CasoVariante{"F", GradePrazo::kTagFundoImobiliario, false, "Imposto devido (Res. 2 x 20%)"}));

// A fund participation sold for 20.000,00, with 100 quotas at 100,00 (cost 10.000,00), gains
// 10.000,00. Taxed at 20% that is 2.000,00, and less the 50,00 withheld it is 1.950,00.
// PreparaPaginaCalculo is called before reading LaAliquota, and the withholding is hidden for
// funds.
TEST_F(EstadoItemTeste, PaginaDoCalculoDeFundoImobiliario)
{
    InsereParticipacao(kCpfTeste, QStringLiteral("01"),
                       {{"IN_ESPECIE", "F"}, {"VR_ALIEN", 20000.00}, {"VR_IMP_RENDA_FONTE", 50.00}});
    InsereLinha(
        "GC_QUOTA",
        {{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"CD_ESPECIE", 3}, {"QT_ALIEN", 100}, {"VR_PONDER", 100.00}});
    EstadoItemParticipacao estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    estado.PreparaPaginaCalculo();
    EXPECT_EQ(estado.Rotulo("LaAliquota"), "20%");
    EXPECT_EQ(estado.Rotulo("LaTotImpDev"), "2.000,00");
    EXPECT_EQ(estado.Rotulo("LaTotImpDevidoAposComp"), "1.950,00");
    EXPECT_FALSE(estado.RetencaoVisivel());
}

// Sale 1.000,00, no cost rows, so the tax due is 15% of 1.000,00 = 150,00. The stored 500,00
// withheld exceeds it, so preparing the calculation page writes 0 to VR_IMP_RENDA_FONTE. The tax
// after compensation, stored as 9,00, is recomputed to 150,00 both in the row and on the label.
TEST_F(EstadoItemTeste, RetencaoAcimaDoImpostoDevidoZeradaNaPaginaDoCalculo)
{
    // The stored withholding exceeds the tax due since the value was lowered.
    InsereParticipacao(kCpfTeste, QStringLiteral("01"),
                       {{"VR_ALIEN", 1000.00}, {"VR_IMP_RENDA_FONTE", 500.00}, {"VR_IMP_DEV_APOS_COMP", 9.00}});
    EstadoItemParticipacao estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    estado.PreparaPaginaCalculo();
    // TabelaItem gives the row the state stands on, so the test reads the values preparation left
    // there rather than the stored ones.
    TTabela& parti = estado.TabelaItem();
    EXPECT_EQ(parti.campo("VR_IMP_RENDA_FONTE").comoNumero(), 0.0);
    EXPECT_EQ(parti.campo("VR_IMP_DEV_APOS_COMP").comoNumero(), 150.00);
    EXPECT_EQ(estado.Rotulo("LaTotImpDevidoAposComp"), "150,00");
}

// 150,00 due less 40,00 withheld gives 110,00, which replaces the stored 1,00 in both the label
// and the item row.
TEST_F(EstadoItemTeste, AtualizaImpostoAposCompensacao)
{
    InsereParticipacao(kCpfTeste, QStringLiteral("01"),
                       {{"VR_ALIEN", 1000.00}, {"VR_IMP_RENDA_FONTE", 40.00}, {"VR_IMP_DEV_APOS_COMP", 1.00}});
    EstadoItemParticipacao estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    estado.AtualizaImpostoAposCompensacao();
    EXPECT_EQ(estado.Rotulo("LaTotImpDevidoAposComp"), "110,00");
    EXPECT_EQ(estado.TabelaItem().campo("VR_IMP_DEV_APOS_COMP").comoNumero(), 110.00);
}

// One month case: the kind, the item fields, the month rows expected disabled, and the receipt
// months expected to survive in the store after loading.
struct CasoMeses {
    const char* nome;
    int tipo;
    QVariantMap campos;
    QList<int> mesesDesabilitados;
    QStringList receitasRestantes;
};

// A sale in May 2010 disables months 1 to 4 and deletes the receipts of February and April,
// keeping 05, 07 and 13. A sale of 2009 disables no month and deletes nothing.
const CasoMeses kMeses[] = {
    {"imóvel vendido em maio de 2010",
     1,
     {{"DT_ALIEN", "15/05/2010"}, {"IN_PRAZO", "S"}},
     {1, 2, 3, 4},
     {"05", "07", "13"}},
    {"bem móvel vendido em maio de 2010",
     2,
     {{"DT_ALIEN", "15/05/2010"}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 90000.00}},
     {1, 2, 3, 4},
     {"05", "07", "13"}},
    {"participação vendida em maio de 2010",
     3,
     {{"DT_ALIEN", "15/05/2010"}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 90000.00}},
     {1, 2, 3, 4},
     {"05", "07", "13"}},
    {"bem móvel de 2009: os doze meses",
     2,
     {{"DT_ALIEN", "15/05/2009"}, {"IN_PRAZO", "S"}},
     {},
     {"02", "04", "05", "07", "13"}},
};

class MesesDaVenda : public EstadoItemTeste, public testing::WithParamInterface<CasoMeses> { };

TEST_P(MesesDaVenda, MesesAnterioresDesabilitadosEReceitasApagadas)
{
    const CasoMeses& caso = GetParam();
    const QString natureza = QString::number(caso.tipo);
    InsereItem(caso.tipo, QStringLiteral("01"), caso.campos);
    // Receipts are inserted for February, April, May, July and month 13, each of 1.000,00, so both
    // deletion and survival are visible.
    for (const char* mes : {"02", "04", "05", "07", "13"})
        InsereReceita(kCpfTeste, natureza, QStringLiteral("01"), mes, {{"VR_RECEB", 1000.00}});
    auto estado = CriaEstadoItem(caso.tipo);
    estado->CarregaItem(kCpfTeste, QStringLiteral("01"));

    // Every grid the state owns is checked, each against the line controller the state keeps for
    // it.
    for (GradePrazo* grade : estado->Grades()) {
        const TControlaLinhas& linhas = *estado->LinhasDe(*grade);
        for (int mes = 1; mes <= 12; ++mes)
            EXPECT_EQ(linhas.LinhaHabilitada(mes), !caso.mesesDesabilitados.contains(mes))
                << caso.nome << " " << qPrintable(grade->objectName()) << " mês " << mes;
        // Row 7 is July, so column 1 (received) shows the kept receipt. Row 2 (February) shows it
        // only when nothing was deleted.
        EXPECT_EQ(grade->Celula(7, 1), "1.000,00") << caso.nome;
        EXPECT_EQ(grade->Celula(2, 1), caso.mesesDesabilitados.isEmpty() ? "1.000,00" : "") << caso.nome;
        // Row 0 is the heading row, so row m is month m and row 13 holds the totals.
        EXPECT_EQ(grade->Celula(5, 0), "Mai");
        EXPECT_EQ(grade->Celula(13, 0), "Totais");
    }
    // ReceitasGravadas returns the receipts keyed by month, read back from the store after
    // loading.
    EXPECT_EQ(ReceitasGravadas(natureza, QStringLiteral("01")).keys(), caso.receitasRestantes) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Especies, MesesDaVenda, testing::ValuesIn(kMeses));

// Expected text of column 2 in every month row of the grid when the item has no receipts.
struct CasoPercentual {
    const char* nome;
    int tipo;
    QVariantMap campos;
    const char* percentual;  // column 2 of the grid with no receipt
};

class PercentualSemReceitas : public EstadoItemTeste, public testing::WithParamInterface<CasoPercentual> { };

// For a 2010 sale the percentage column shows "0,00" in each month; for sales of earlier years it
// stays blank.
TEST_P(PercentualSemReceitas, DoAnoDaVenda)
{
    const CasoPercentual& caso = GetParam();
    InsereItem(caso.tipo, QStringLiteral("01"), caso.campos);
    auto estado = CriaEstadoItem(caso.tipo);
    estado->CarregaItem(kCpfTeste, QStringLiteral("01"));
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(estado->SgPrazo().Celula(mes, 2), QString::fromUtf8(caso.percentual)) << caso.nome << " " << mes;
}

INSTANTIATE_TEST_SUITE_P(
    Anos, PercentualSemReceitas,
    testing::Values(
        CasoPercentual{"imóvel de 2010 (janeiro)", 1, {{"DT_ALIEN", "05/01/2010"}, {"IN_PRAZO", "S"}}, "0,00"},
        CasoPercentual{"imóvel de 2009", 1, {{"DT_ALIEN", "05/01/2009"}, {"IN_PRAZO", "S"}}, ""},
        CasoPercentual{"bem móvel de 2007", 2, {{"DT_ALIEN", "05/01/2007"}, {"IN_PRAZO", "S"}}, ""},
        CasoPercentual{"participação de 2009", 3, {{"DT_ALIEN", "31/12/2009"}, {"IN_PRAZO", "S"}}, ""}));

// Parameter is the item kind; real estate is left out of the instantiation below.
class DiferimentoGravado : public EstadoItemTeste, public testing::WithParamInterface<int> { };

// Sold for 100.000,00 with a cost of 60.000,00, so the gain is 40% of the price. Loading writes
// 40,00 into PC_DIFER of both receipts, replacing the stored 12,00 and filling the empty one.
// February's 10.000,00 gives 4.000,00 taxable, and the total of 15.000,00 received gives 6.000,00.
TEST_P(DiferimentoGravado, VendaAPrazoDe2010GravaOPercentualNasReceitas)
{
    const int tipo = GetParam();
    const QString natureza = QString::number(tipo);
    InsereItem(tipo, QStringLiteral("01"),
               {{"DT_ALIEN", "10/01/2010"}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 100000.00}, {"VR_PAGO", 60000.00}});
    // A participation takes its cost from quota rows: 600 at 100,00 gives the same 60.000,00 cost
    // as VR_PAGO gives the other kind.
    if (tipo == 3)
        InsereLinha(
            "GC_QUOTA",
            {{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"CD_ESPECIE", 2}, {"QT_ALIEN", 600}, {"VR_PONDER", 100.00}});
    InsereReceita(kCpfTeste, natureza, "01", "02", {{"VR_RECEB", 10000.00}, {"PC_DIFER", 12.00}});
    InsereReceita(kCpfTeste, natureza, "01", "03", {{"VR_RECEB", 5000.00}});
    auto estado = CriaEstadoItem(tipo);
    estado->CarregaItem(kCpfTeste, QStringLiteral("01"));

    const auto receitas = ReceitasGravadas(natureza, QStringLiteral("01"));
    ASSERT_EQ(receitas.size(), 2);
    for (const QVariantMap& r : receitas)
        EXPECT_DOUBLE_EQ(r.value("PC_DIFER").toDouble(), 40.00);
    EXPECT_EQ(estado->SgPrazo().Celula(2, 2), "40,00");
    EXPECT_EQ(estado->SgPrazo().Celula(2, 3), "4.000,00");
    EXPECT_EQ(estado->SgPrazo().Celula(13, 3), "6.000,00");
    EXPECT_EQ(estado->Rotulo("LaTotResult"), "6.000,00");
}

INSTANTIATE_TEST_SUITE_P(MoveisEParticipacoes, DiferimentoGravado, testing::Values(2, 3));

// The movable good is exempt (30.000,00 sale, IN_BAIXO "N"), so loading leaves the stored 12,00
// percentage untouched instead of rewriting it.
TEST_F(EstadoItemTeste, VendaIsentaNaoRegravaOPercentual)
{
    InsereMovel(kCpfTeste, QStringLiteral("01"),
                {{"DT_ALIEN", "10/01/2010"},
                 {"IN_PRAZO", "S"},
                 {"IN_BAIXO", "N"},
                 {"VR_ALIEN", 30000.00},
                 {"VR_PAGO", 10000.00}});
    InsereReceita(kCpfTeste, "2", "01", "02", {{"VR_RECEB", 10000.00}, {"PC_DIFER", 12.00}});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(ReceitasGravadas("2", "01").value("02").value("PC_DIFER").toDouble(), 12.00);
}

// After unloading, every pointer the state handed out is null, the item table is closed, the
// taxpayer is empty, each label but the item and description reads "0,00", and the 14 by 6 grid is
// blank.
TEST_F(EstadoItemTeste, DescarregaVoltaAoEstadoVazio)
{
    InsereMovel(kCpfTeste, QStringLiteral("01"),
                {{"IN_PRAZO", "S"}, {"VR_ALIEN", 50000.00}, {"VR_PAGO", 10000.00}, {"TX_BEM", "Barco"}});
    InsereMovel(kCpfTeste, QStringLiteral("02"), {{"VR_ALIEN", 70000.00}, {"VR_PAGO", 10000.00}});
    InsereReceita(kCpfTeste, "2", "01", "09", {{"VR_RECEB", 1000.00}});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    ASSERT_EQ(estado.SgPrazo().Celula(9, 1), "1.000,00");

    estado.DescarregaItem();
    EXPECT_FALSE(estado.Carregado());
    EXPECT_EQ(estado.Resultado(), nullptr);
    EXPECT_EQ(estado.Fichas(), nullptr);
    EXPECT_EQ(estado.Linhas(), nullptr);
    EXPECT_FALSE(estado.TabelaItem().aberta());
    EXPECT_EQ(estado.ObtemCpf(), "");
    // LbItem and LaDescricao are skipped because they are text, not figures; the description is
    // checked blank separately.
    for (const QString& nome : estado.NomesRotulos()) {
        if (nome != "LbItem" && nome != "LaDescricao") {
            EXPECT_EQ(estado.Rotulo(nome), "0,00") << qPrintable(nome);
        }
    }
    EXPECT_EQ(estado.Rotulo("LaDescricao"), "");
    for (int l = 0; l < 14; ++l)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(estado.SgPrazo().Celula(l, c), "");

    // The same state loads the next item as if fresh.
    estado.CarregaItem(kCpfTeste, QStringLiteral("02"));
    EXPECT_EQ(estado.Rotulo("LaTotBmi_vr_result1"), "60.000,00");
    EXPECT_EQ(estado.SgPrazo().Celula(9, 1), "");
    EXPECT_EQ(FichasHabilitadas(estado), QList<int>({0, 1, 3}));
}

// Pointing the data directory at an empty temporary folder makes the tables fail to open. Loading
// then throws AbortoSilencioso after showing exactly one message, and the state stays unloaded.
TEST_F(EstadoItemTeste, TabelasQueNaoAbremDeixamOEstadoDescarregado)
{
    QTemporaryDir vazio;
    DefineDiretorioDados(vazio.path());
    EstadoItemImovel estado;
    EXPECT_THROW(estado.CarregaItem(kCpfTeste, QStringLiteral("01")), AbortoSilencioso);
    EXPECT_FALSE(estado.Carregado());
    ASSERT_EQ(mensagens.mostradas.size(), 1);
    EXPECT_TRUE(mensagens.textos().first().startsWith("Não foi possivel abrir arquivo"));
}

// A new item takes the lowest free number of its kind; real estate and
// movable goods get their GC_APURA row with it.
class NovoItem : public EstadoItemTeste, public testing::WithParamInterface<int> { };

// Items 01 and 03 exist, so loading "NV" creates item 02, the lowest free number. The new number
// reaches the state, the item label and the result object.
TEST_P(NovoItem, NumeroLivreEAsLinhasDoItem)
{
    const int tipo = GetParam();
    InsereItem(tipo, QStringLiteral("01"), {});
    InsereItem(tipo, QStringLiteral("03"), {});
    auto estado = CriaEstadoItem(tipo);
    estado->CarregaItem(kCpfTeste, QStringLiteral("NV"));
    EXPECT_EQ(estado->ObtemNrItem(), "02");
    EXPECT_EQ(estado->Rotulo("LbItem"), "02  -  ");
    EXPECT_EQ(estado->Resultado()->ObtemNrItem(), "02");
    const QString natureza = estado->Natureza();
    const QString tabela = estado->TabelaItem().nomeBase();
    // The row is looked up by taxpayer, kind and number through the table's own filter, so the
    // check does not depend on how each table names its key fields.
    const QList<QVariantMap> item = LinhasGravadas(tabela, FiltroDoItem(tabela, kCpfTeste, natureza, "02"));
    ASSERT_EQ(item.size(), 1);
    // The answers a new real-estate item starts with.
    const QVariantMap padroes{{"IN_P1", "N"}, {"IN_P2", "N"}, {"IN_OUTRIMO", "S"}, {"IN_OUTRALI", "S"}};
    // The default answers are compared only for real estate; the loop condition ends at once for
    // the other kinds.
    for (auto it = padroes.cbegin(); tipo == 1 && it != padroes.cend(); ++it)
        EXPECT_EQ(item[0].value(it.key()).toString(), it.value().toString()) << qPrintable(it.key());
    const QList<QVariantMap> apura = LinhasGravadas("GC_APURA", FiltroDoItem("GC_APURA", kCpfTeste, natureza, "02"));
    // Participations get no GC_APURA row, so both the store count and the state's table count are
    // checked only for kinds 1 and 2.
    EXPECT_EQ(apura.size(), tipo == 3 ? 0 : 1);
    // The state stands on the new item's rows.
    EXPECT_EQ(estado->TabelaItem().quantidade(), 1);
    if (tipo != 3)
        EXPECT_EQ(estado->Tabela("TbGc_apura").quantidade(), 1);
}

INSTANTIATE_TEST_SUITE_P(TresEspecies, NovoItem, testing::Values(1, 2, 3));

// The two rows of a new item go in together: when the second cannot be
// written, the first is not left behind as a numbered item without it.
TEST_F(EstadoItemTeste, NovoItemSemApuracaoNaoFica)
{
    InsereMovel(kCpfTeste, QStringLiteral("01"), {});
    EstadoItemMovel estado;
    // The hook throws a database error just before the GC_APURA row is written. Loading must then
    // abort with a single message, and both tables keep only item 01's rows, one each.
    estado.Tabela("TbGc_apura").antesDeGravar = [](TTabela&) { throw ErroBanco("disco cheio"); };
    EXPECT_THROW(estado.CarregaItem(kCpfTeste, QStringLiteral("NV")), AbortoSilencioso);
    EXPECT_FALSE(estado.Carregado());
    EXPECT_EQ(mensagens.mostradas.size(), 1);
    EXPECT_EQ(LinhasGravadas("GC_BMOVE", FiltroDoContribuinte(kCpfTeste)).size(), 1);
    EXPECT_EQ(LinhasGravadas("GC_APURA", FiltroDoContribuinte(kCpfTeste)).size(), 1);
}

// A row added to the dependent receipts table of a loaded item is written under that item's key.
// That is why it is found among the receipts of kind 2, item 03, although only the month and value
// were set.
TEST_F(EstadoItemTeste, LinhaNovaDeTabelaDependenteRecebeAChaveDoItem)
{
    InsereMovel(kCpfTeste, QStringLiteral("03"), {});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("03"));
    TTabela& alien = estado.TabelaAlien();
    alien.acrescenta();
    alien.campo("NR_MES").defineTexto("06");
    alien.campo("VR_RECEB").defineNumero(10.0);
    alien.grava();
    EXPECT_TRUE(ReceitasGravadas("2", "03").contains("06"));
}

// At the start, February's 10.000,00 at 40% makes 4.000,00 taxable in the collection. June gets
// 5.000,00 received and 300,00 tax paid, and August only a percentage. Deactivating writes June
// with PC_DIFER 40,00, ignores August, and recomputes the item: (10.000,00 + 5.000,00) × 40% −
// 300,00 = 5.700,00.
TEST_F(EstadoItemTeste, DesativarGravaAGradeERecalculaAColecao)
{
    InsereMovel(kCpfTeste, QStringLiteral("01"),
                {{"DT_ALIEN", "10/01/2010"}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 100000.00}, {"VR_PAGO", 60000.00}});
    InsereReceita(kCpfTeste, "2", "01", "02", {{"VR_RECEB", 10000.00}});
    // CriaBens builds the collection that Moveis points to, and ObtemTributavelItem(1) reads item
    // 1's taxable amount from it.
    CriaBens(kCpfTeste);
    EXPECT_DOUBLE_EQ(Moveis->ObtemTributavelItem(1), 4000.00);
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));

    estado.SgPrazo().DefineCelula(6, 1, QStringLiteral("5.000,00"));
    estado.SgPrazo().DefineCelula(6, 5, QStringLiteral("300,00"));
    estado.SgPrazo().DefineCelula(8, 2, QStringLiteral("77,00"));  // only the percentage: not a receipt
    estado.GravaAoDesativar();

    const auto receitas = ReceitasGravadas("2", "01");
    EXPECT_EQ(receitas.keys(), QStringList({"02", "06"}));
    EXPECT_DOUBLE_EQ(receitas.value("06").value("VR_RECEB").toDouble(), 5000.00);
    EXPECT_DOUBLE_EQ(receitas.value("06").value("PC_DIFER").toDouble(), 40.00);
    EXPECT_DOUBLE_EQ(receitas.value("06").value("VR_IMPPAGO").toDouble(), 300.00);
    EXPECT_DOUBLE_EQ(Moveis->ObtemTributavelItem(1), 6000.00 - 300.00);
    // The table stays narrowed to the item.
    EXPECT_EQ(estado.TabelaAlien().quantidade(), 2);
}

}  // namespace
