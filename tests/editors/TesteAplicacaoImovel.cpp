// The last tab of the real-estate editor: the reinvestment answers on a cash
// sale, the instalment page of a sale of an earlier year, and when the
// reinvestment question is asked at all.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/EstadoItemImovel.h"
#include "editors/GradePrazo.h"
#include "engine/TResultadosItemImovel.h"
#include "store/Tabela.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture, and members are built in declaration order, so the data
// directory and the message recorder exist before the item state is constructed and outlive it
// when the fixture is destroyed.
class AplicacaoImovelTeste : public testing::Test {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
    EstadoItemImovel estado;

    // The row must be stored before CarregaItem runs, because the state reads item "01" of
    // kCpfTeste from the store rather than from the map given here.
    void Carrega(const QVariantMap& campos)
    {
        InsereImovel(kCpfTeste, "01", campos);
        estado.CarregaItem(kCpfTeste, "01");
    }

    // An instalment sale of 10/10/2009 for 30.000,00 with receipts in March
    // (10.000,00) and September (5.000,00) at the percentage of 2009, 25 %.
    void CarregaVenda2009(const char* aplicacao)
    {
        InsereImovel(kCpfTeste, "01",
                     {{"DT_ALIEN", "10/10/2009"}, {"IN_PRAZO", "S"}, {"IN_MP252", aplicacao}, {"VR_ALIEN", 30000.00}});
        // The receipts are stored under item "01" with months "03" and "09"; both use the same 25
        // % percentage, so every month row of the grid is expected to show 25,00.
        InsereReceita(kCpfTeste, "1", "01", "03", {{"VR_RECEB", 10000.00}, {"PC_DIFER", 25.00}});
        InsereReceita(kCpfTeste, "1", "01", "09", {{"VR_RECEB", 5000.00}, {"PC_DIFER", 25.00}});
        estado.CarregaItem(kCpfTeste, "01");
    }
};

// The 1985 house sold in cash on 20/08/2010 with a gain of 100.000,00: tax
// 4.826,52 on Resultado 4 of 32.176,85.
QVariantMap Casa(const QVariantMap& mais)
{
    // The base fields give a gain of 300.000,00 − 200.000,00 = 100.000,00; any key in mais
    // replaces the base value, so Casa({{"VR_PAGO", 0.0}}) would keep the dates and sale value but
    // zero the cost.
    QVariantMap campos{{"DT_AQUIS", "10/03/1985"},
                       {"DT_ALIEN", "20/08/2010"},
                       {"VR_ALIEN", 300000.00},
                       {"VR_PAGO", 200000.00}};
    for (auto it = mais.cbegin(); it != mais.cend(); ++it)
        campos[it.key()] = it.value();
    return campos;
}

// One case of the cash page: nome labels failures, campos is merged onto Casa, and rotulos maps
// each label name to the text it must show after PreparaPaginaCalculo.
struct CasoVista {
    const char* nome;
    QVariantMap campos;
    QMap<QString, QString> rotulos;
};

class PaginaAVista : public AplicacaoImovelTeste, public testing::WithParamInterface<CasoVista> { };

// The question must apply before the calculation page is prepared; each label named by the case is
// then compared, and the case name and label name are reported on a mismatch.
TEST_P(PaginaAVista, FigurasPelaResposta)
{
    const CasoVista& caso = GetParam();
    Carrega(Casa(caso.campos));
    EXPECT_TRUE(estado.PerguntaAplicacaoCabe());
    estado.PreparaPaginaCalculo();
    for (auto it = caso.rotulos.cbegin(); it != caso.rotulos.cend(); ++it)
        EXPECT_EQ(estado.Rotulo(it.key()), it.value()) << caso.nome << " " << qPrintable(it.key());
}

// In the partial case 120.000,00 of the 300.000,00 sale is 40 %, so 60 % stays taxable: 32.176,85
// × 0,6 = 19.306,11, and the exempt part is 100.000,00 − 19.306,11 = 80.693,89; with N the exempt
// part is 100.000,00 − 32.176,85 = 67.823,15.
INSTANTIATE_TEST_SUITE_P(Respostas, PaginaAVista,
                         testing::Values(CasoVista{"aplicação integral (S)",
                                                   {{"IN_MP252", "S"}},
                                                   {{"LaTotResult", "0,00"},
                                                    {"LaTotImpDev", "0,00"},
                                                    {"LabExclusivoVista", "0,00"},
                                                    {"LabIsentoVista", "100.000,00"}}},
                                         CasoVista{"aplicação parcial de 40% (P)",
                                                   {{"IN_MP252", "P"}, {"VR_APLICA", 120000.00}},
                                                   {{"LaTotResult", "32.176,85"},
                                                    {"LaPercAplic", "40,00%"},
                                                    {"LaTotImpDev", "2.895,91"},
                                                    {"LaTotResult5", "19.306,11"},
                                                    {"LabExclusivoVista", "19.306,11"},
                                                    {"LabIsentoVista", "80.693,89"}}},
                                         CasoVista{"sem aplicação (N)",
                                                   {{"IN_MP252", "N"}},
                                                   {{"LaTotResult", "32.176,85"},
                                                    {"LaTotImpDev", "4.826,52"},
                                                    {"LaPercAplic", "0,00%"},
                                                    {"LabExclusivoVista", "32.176,85"},
                                                    {"LabIsentoVista", "67.823,15"}}}));

TEST_F(AplicacaoImovelTeste, VendaAPrazoDe2009UsaOPercentualDeDezembro)
{
    CarregaVenda2009("N");
    EXPECT_TRUE(estado.PerguntaAplicacaoCabe());

    // With answer N the page fills the plain instalment grid, and that grid is the one made
    // visible.
    estado.PreparaPaginaPrazo();

    GradePrazo& grade = estado.SgPrazo();
    EXPECT_EQ(&estado.GradeVisivel(), &grade);
    EXPECT_EQ(grade.Tag(), GradePrazo::kTagComum);
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(grade.Celula(mes, 2), "25,00") << mes;
    // March receipt 10.000,00 × 25 % = 2.500,00 of gain in column 3; September's 5.000,00 × 25 % =
    // 1.250,00, taxed at 15 %, gives 187,50 in column 4, and 2.500,00 + 1.250,00 = 3.750,00 is the
    // exclusive total.
    EXPECT_EQ(grade.Celula(3, 3), "2.500,00");
    EXPECT_EQ(grade.Celula(9, 4), "187,50");
    EXPECT_EQ(estado.Rotulo("LabExclusivoPrazo"), "3.750,00");
    EXPECT_EQ(estado.Rotulo("LabIsentoPrazo"), "0,00");
}

TEST_F(AplicacaoImovelTeste, VendaAPrazoDe2009ComAplicacaoParcial)
{
    CarregaVenda2009("P");
    // The applied value must be set before PreparaPaginaPrazo so that the partial grid is built
    // from it.
    estado.DefineValorAplicadoDigitado(3000.00);

    estado.PreparaPaginaPrazo();

    // With answer P the second grid, not SgPrazo, is expected to be the visible one.
    GradePrazo& grade = estado.SgPrazoMP252();
    EXPECT_EQ(&estado.GradeVisivel(), &grade);
    // The 3.000,00 applied sits in the December row; 3.000,00 of the 30.000,00 sale is the 10,00 %
    // in column 5, leaving 90 %.
    EXPECT_EQ(grade.Celula(12, 4), "3.000,00");
    EXPECT_EQ(grade.Celula(12, 5), "10,00");
    // March gain 2.500,00 × 90 % = 2.250,00; the taxed total 3.750,00 × 90 % = 3.375,00, and row
    // 13 holds 3.375,00 × 15 % = 506,25.
    EXPECT_EQ(grade.Celula(3, 6), "2.250,00");
    EXPECT_EQ(grade.Celula(13, 7), "506,25");
    EXPECT_EQ(estado.Rotulo("LabExclusivoPrazo"), "3.375,00");
    // Not 2010, but the partial reinvestment: the part of the gain reinvested.
    EXPECT_EQ(estado.Rotulo("LabIsentoPrazo"), "375,00");
}

TEST_F(AplicacaoImovelTeste, AplicacaoIntegralAPrazoZeraAsColunasDeImposto)
{
    InsereImovel(kCpfTeste, "01", Casa({{"IN_PRAZO", "S"}, {"IN_MP252", "S"}}));
    InsereReceita(kCpfTeste, "1", "01", "09", {{"VR_RECEB", 10000.00}});
    estado.CarregaItem(kCpfTeste, "01");
    estado.PreparaPaginaPrazo();
    // A full reinvestment on an instalment sale switches the grid's tag, zeroes the September tax
    // columns 3 and 4 and leaves column 5 selected.
    EXPECT_EQ(estado.SgPrazo().Tag(), GradePrazo::kTagAplicacaoTotal);
    EXPECT_EQ(estado.SgPrazo().Celula(9, 3), "0,00");
    EXPECT_EQ(estado.SgPrazo().Celula(9, 4), "0,00");
    EXPECT_EQ(estado.SgPrazo().ColunaSelecionada(), 5);
}

// One case of the question: nome labels failures, campos are the stored item fields, and cabe says
// whether the question applies.
struct CasoPergunta {
    const char* nome;
    QVariantMap campos;
    bool cabe;
};

class PerguntaAplicacao : public AplicacaoImovelTeste, public testing::WithParamInterface<CasoPergunta> { };

// After PreparaPaginaCalculo a question that applies but was never answered reads "N", while one
// that does not apply leaves IN_MP252 empty.
TEST_P(PerguntaAplicacao, CabeOuLimpaAResposta)
{
    const CasoPergunta& caso = GetParam();
    Carrega(caso.campos);
    EXPECT_EQ(estado.PerguntaAplicacaoCabe(), caso.cabe) << caso.nome;
    estado.PreparaPaginaCalculo();
    EXPECT_EQ(estado.TabelaItem().campo("IN_MP252").comoTexto(), caso.cabe ? "N" : "") << caso.nome;
}

// The first two cases straddle one day, 15/06/2005 against 16/06/2005, and only the later sale
// allows the question; the exempt small gain refuses it and the taxable 2010 sale allows it.
INSTANTIATE_TEST_SUITE_P(
    Casos, PerguntaAplicacao,
    testing::Values(CasoPergunta{"alienação em 15/06/2005", {{"DT_ALIEN", "15/06/2005"}, {"IN_PRAZO", "S"}}, false},
                    CasoPergunta{"alienação em 16/06/2005", {{"DT_ALIEN", "16/06/2005"}, {"IN_PRAZO", "S"}}, true},
                    CasoPergunta{"ganho isento por pequeno valor",
                                 {{"IN_BAIXO", "N"}, {"VR_ALIEN", 30000.00}, {"VR_PAGO", 10000.00}},
                                 false},
                    CasoPergunta{"venda tributável de 2010", {{"VR_ALIEN", 300000.00}, {"VR_PAGO", 10000.00}}, true}));

}  // namespace
