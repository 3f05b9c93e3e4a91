// The checks of what is typed into a month grid, on items loaded as the
// editors load them.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/ConferenciaGradePrazo.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/GradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "shell/Erros.h"

#include <gtest/gtest.h>

namespace {

// Members are built in order (store directory, message recorder, movable-goods state), so each
// test starts with a new one of each.
class ConferenciaTeste : public testing::Test {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
    EstadoItemMovel estado;

    // A movable-goods sale of `data` paid in instalments, sold for 20.000,00.
    void Carrega(const char* data)
    {
        // DT_ALIEN is given as text in dd/mm/yyyy.
        InsereMovel(kCpfTeste, "01", {{"DT_ALIEN", data}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 20000.00}});
        estado.CarregaItem(kCpfTeste, "01");
    }

    // Types `texto` into (linha, coluna) and moves the selection to (1, 1).
    bool Digita(int linha, int coluna, const QString& texto)
    {
        GradePrazo& grade = estado.SgPrazo();
        // Selects the cell typed into, as the user's current cell.
        grade.Seleciona(linha, coluna);
        grade.DefineCelula(linha, coluna, texto);
        // Checks leaving the current cell for (1, 1). The result says whether the move goes ahead;
        // a refusal throws AbortoSilencioso instead.
        return ConfereCelula(grade, 1, 1, *estado.Linhas(), *estado.Resultado());
    }
};

TEST_F(ConferenciaTeste, PercentualCopiadoParaTodosOsMesesHabilitados)
{
    Carrega("10/10/2009");
    // "12,5" in month 3 of column 2 shows as "12,50" in every month from 1 to 12.
    EXPECT_TRUE(Digita(3, 2, "12,5"));
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(estado.SgPrazo().Celula(mes, 2), "12,50") << mes;
    // EntradaValida is the shared flag that records whether the grid's last check passed.
    EXPECT_TRUE(EntradaValida);
    // Accepted, the selection moved to row 1.
    EXPECT_EQ(estado.SgPrazo().LinhaSelecionada(), 1);
}

struct CasoRecusa {
    const char* nome;
    int coluna;
    const char* texto;
    const char* mensagem;
};

// The grid fixture, run once per case.
class Recusas : public ConferenciaTeste, public testing::WithParamInterface<CasoRecusa> { };

TEST_P(Recusas, MensagemEEntradaInvalida)
{
    const CasoRecusa& caso = GetParam();
    Carrega("10/10/2009");
    // The refusal is thrown as AbortoSilencioso, so the caller stops without a second message.
    EXPECT_THROW(Digita(4, caso.coluna, caso.texto), AbortoSilencioso) << caso.nome;
    EXPECT_FALSE(EntradaValida);
    ASSERT_EQ(mensagens.mostradas.size(), 1) << caso.nome;
    EXPECT_EQ(mensagens.mostradas.first().texto, QString::fromUtf8(caso.mensagem)) << caso.nome;
    // The selection stays on the refused row 4.
    EXPECT_EQ(estado.SgPrazo().LinhaSelecionada(), 4) << caso.nome;

    // A valid value makes the grid valid again.
    EXPECT_TRUE(Digita(4, caso.coluna, "100,00"));
    EXPECT_TRUE(EntradaValida);
}

// Column 2 takes percentages, column 1 amounts and column 5 tax paid, by the rows below.
INSTANTIATE_TEST_SUITE_P(
    Valores, Recusas,
    testing::Values(CasoRecusa{"percentual acima de 100", 2, "100,01", "Percentual excede a 100%."},
                    CasoRecusa{"valor negativo", 1, "-5,00", "Este campo não aceita valor negativo."},
                    CasoRecusa{"imposto pago negativo", 5, "-0,01", "Este campo não aceita valor negativo."}));

TEST_F(ConferenciaTeste, RecebidoAcimaDoValorDeAlienacaoPedeConfirmacao)
{
    Carrega("10/10/2009");
    // The answer given to the next question.
    mensagens.responde(BotaoNao);
    // 25000 is above the 20.000,00 sale value, so confirmation is asked; answered No, the entry is
    // refused.
    EXPECT_THROW(Digita(2, 1, "25000"), AbortoSilencioso);
    EXPECT_FALSE(EntradaValida);
    EXPECT_EQ(mensagens.textos(), QStringList({"O valor recebido foi de R$ 25.000,00. Você confirma?"}));

    mensagens.responde(BotaoSim);
    EXPECT_TRUE(Digita(2, 1, "25000"));
    EXPECT_EQ(estado.SgPrazo().Celula(2, 1), "25.000,00");
    // Row 13 is the total row, and it shows the one month's 25.000,00.
    EXPECT_EQ(estado.SgPrazo().Celula(13, 1), "25.000,00");
}

TEST_F(ConferenciaTeste, CelulasQueNaoSeSelecionam)
{
    // A sale in May 2010, so the months before May cannot be selected.
    Carrega("15/05/2010");
    GradePrazo& grade = estado.SgPrazo();
    TControlaLinhas& linhas = *estado.Linhas();
    grade.Seleciona(6, 1);
    // ConfereCelula returns false for a target cell that cannot be selected, without throwing.
    EXPECT_FALSE(ConfereCelula(grade, 4, 1, linhas, *estado.Resultado())) << "abril, antes da venda";
    EXPECT_FALSE(ConfereCelula(grade, 6, 2, linhas, *estado.Resultado())) << "percentual de 2010";
    EXPECT_FALSE(ConfereCelula(grade, 6, 3, linhas, *estado.Resultado())) << "ganho calculado";
    EXPECT_FALSE(ConfereCelula(grade, 13, 1, linhas, *estado.Resultado())) << "totais";
    EXPECT_TRUE(ConfereCelula(grade, 6, 5, linhas, *estado.Resultado()));
    // Only the allowed move to (6, 5) changed the selection.
    EXPECT_EQ(grade.ColunaSelecionada(), 5);
}

TEST_F(ConferenciaTeste, SaidaDaGradeConfereACelulaAtual)
{
    Carrega("10/10/2009");
    GradePrazo& grade = estado.SgPrazo();
    grade.Seleciona(7, 1);
    grade.DefineCelula(7, 1, "1000");
    grade.DefineCelula(7, 2, "10,00");
    // Moving to (0, 0) is not allowed, yet the current cell is still checked: 1000 is formatted
    // and column 3 gets 10% of it, 100,00.
    EXPECT_FALSE(ConfereCelula(grade, 0, 0, *estado.Linhas(), *estado.Resultado()));
    EXPECT_EQ(grade.Celula(7, 1), "1.000,00");
    EXPECT_EQ(grade.Celula(7, 3), "100,00");
    // The selection stays on the row that was left.
    EXPECT_EQ(grade.LinhaSelecionada(), 7);
}

TEST_F(ConferenciaTeste, RetencaoMaiorQueOImpostoNaoEntraEmEdicao)
{
    // A grid built on its own, not loaded from any item.
    GradePrazo grade(QStringLiteral("SgPrazo"), 8);
    grade.DefineCelula(3, 4, "10,00");
    grade.DefineCelula(3, 5, "10,01");
    grade.Seleciona(3, 5);
    // Column 5 of 10,01 is above column 4 of 10,00 in the same row, so editing does not start.
    EXPECT_THROW(IniciaEdicaoCelula(grade), AbortoSilencioso);
    EXPECT_EQ(mensagens.textos(), QStringList({"O imposto na fonte não pode ser maior que o imposto devido no mês."}));
    grade.DefineCelula(3, 5, "10");
    // Once equal, editing starts and the text handed to the editor is the formatted "10,00".
    EXPECT_EQ(IniciaEdicaoCelula(grade), "10,00");
}

TEST_F(ConferenciaTeste, ValorAplicadoDaGradeDeNoveColunas)
{
    InsereImovel(kCpfTeste, "01",
                 {{"IN_PRAZO", "S"}, {"IN_MP252", "P"}, {"VR_ALIEN", 200000.00}, {"VR_PAGO", 100000.00}});
    EstadoItemImovel imovel;
    imovel.CarregaItem(kCpfTeste, "01");
    GradePrazo& grade = imovel.SgPrazoMP252();
    TControlaLinhas& linhas = *imovel.LinhasDe(grade);
    // The grid checked is the one the item shows.
    ASSERT_EQ(&imovel.GradeVisivel(), &grade);

    grade.Seleciona(9, 4);
    grade.DefineCelula(9, 4, "250.000,00");
    // 250.000,00 applied is above the 200.000,00 sale value, so the move is refused.
    EXPECT_THROW(ConfereCelula(grade, 9, 1, linhas, *imovel.Resultado()), AbortoSilencioso);
    EXPECT_EQ(mensagens.textos().value(0),
              "O valor aplicado na aquisição de imóvel residencial não pode ser maior que o valor de alienação.");

    grade.DefineCelula(9, 4, "60.000,00");
    EXPECT_TRUE(ConfereCelula(grade, 9, 1, linhas, *imovel.Resultado()));
    // 60.000,00 accepted in month 9 fills months 8 to 12. Column 5's 30,00 matches 60.000,00 as a
    // share of the 200.000,00 sale.
    for (int mes = 8; mes <= 12; ++mes) {
        EXPECT_EQ(grade.Celula(mes, 4), "60.000,00") << mes;
        EXPECT_EQ(grade.Celula(mes, 5), "30,00") << mes;
    }
}

}  // namespace
