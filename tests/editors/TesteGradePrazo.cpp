// The month grid as data: month names, the computed columns and totals of
// each layout, the income of exclusive taxation and the row clearing.
#include "MensagensGravadas.h"
#include "editors/ConferenciaGradePrazo.h"
#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/TControlaLinhas.h"

#include <QMap>
#include <QPair>
#include <gtest/gtest.h>

namespace {

using Celulas = QMap<QPair<int, int>, QString>;  // (row, column) → text

// One recalculation case: a grid of the given column count and tag, months from primeiroMes to 12
// enabled, the typed cells written in, and the cells expected after RecalculaGrade; an expected
// empty string means the cell must be blank, not "0,00".
struct CasoRecalculo {
    const char* nome;
    int colunas;
    int tag;
    int primeiroMes;  // months before it are disabled
    Celulas digitadas;
    Celulas esperadas;
};

// Six columns: 999,99 × 33,33% = 333,2966… is expected as 333,29, so cents are dropped rather than
// rounded, and row 13 totals columns 1, 3, 4 and 5 but leaves the percentage blank. Disabled
// months keep their computed cells blank and their amounts out of row 13. Eight columns: 1.000,00
// at 50% gives 500,00, and 15% of that is 75,00; minus 25,00 withheld, 50,00 is left in column 6.
// A withholding of 75,01, above the 75,00 tax, is reset to 0,00. Nine columns: a 4.000,00 gain
// with 30% reinvested leaves 2.800,00 in column 6 and 15% of it, 420,00, in column 7.
const CasoRecalculo kRecalculos[] = {
    {"6 colunas: ganho e imposto de 15% por mês, totais",
     6,
     GradePrazo::kTagComum,
     1,
     {{{1, 1}, "1.000,00"}, {{1, 2}, "33,33"}, {{1, 5}, "10,00"}, {{2, 1}, "999,99"}, {{2, 2}, "33,33"}},
     {{{1, 3}, "333,30"},
      {{1, 4}, "49,99"},
      {{2, 3}, "333,29"},
      {{2, 4}, "49,99"},
      {{13, 1}, "1.999,99"},
      {{13, 3}, "666,59"},
      {{13, 4}, "99,98"},
      {{13, 5}, "10,00"},
      {{13, 2}, ""}}},

    {"6 colunas, ganho integralmente aplicado: sem ganho nem imposto",
     6,
     GradePrazo::kTagAplicacaoTotal,
     1,
     {{{3, 1}, "1.000,00"}, {{3, 2}, "50,00"}, {{3, 5}, "5,00"}},
     {{{3, 3}, "0,00"}, {{3, 4}, "0,00"}, {{13, 3}, "0,00"}, {{13, 4}, "0,00"}, {{13, 5}, "5,00"}}},

    {"meses desabilitados ficam fora dos totais",
     6,
     GradePrazo::kTagComum,
     5,
     {{{4, 1}, "1.000,00"}, {{4, 2}, "50,00"}, {{5, 1}, "200,00"}, {{5, 2}, "50,00"}},
     {{{4, 3}, ""}, {{5, 3}, "100,00"}, {{13, 1}, "200,00"}, {{13, 3}, "100,00"}}},

    {"8 colunas: fundo imobiliário a 20%",
     8,
     GradePrazo::kTagFundoImobiliario,
     1,
     {{{1, 1}, "1.000,00"}, {{1, 2}, "50,00"}, {{1, 7}, "20,00"}},
     {{{1, 3}, "500,00"}, {{1, 4}, "100,00"}, {{1, 6}, "100,00"}, {{13, 4}, "100,00"}, {{13, 7}, "20,00"}}},

    {"8 colunas: imposto retido descontado do devido",
     8,
     GradePrazo::kTagComum,
     1,
     {{{2, 1}, "1.000,00"}, {{2, 2}, "50,00"}, {{2, 5}, "25,00"}},
     {{{2, 4}, "75,00"}, {{2, 6}, "50,00"}, {{13, 5}, "25,00"}, {{13, 6}, "50,00"}}},

    {"8 colunas: retenção maior que o imposto do mês é apagada",
     8,
     GradePrazo::kTagComum,
     1,
     {{{2, 1}, "1.000,00"}, {{2, 2}, "50,00"}, {{2, 5}, "75,01"}},
     {{{2, 4}, "75,00"}, {{2, 5}, "0,00"}, {{2, 6}, "0,00"}, {{13, 5}, "0,00"}, {{13, 6}, "0,00"}}},

    {"9 colunas: ganho não aplicado e imposto sobre ele",
     9,
     GradePrazo::kTagComum,
     1,
     {{{6, 1}, "10.000,00"}, {{6, 2}, "40,00"}, {{6, 4}, "60.000,00"}, {{6, 5}, "30,00"}, {{6, 8}, "100,00"}},
     {{{6, 3}, "4.000,00"},
      {{6, 4}, "60.000,00"},
      {{6, 6}, "2.800,00"},
      {{6, 7}, "420,00"},
      {{13, 3}, "4.000,00"},
      {{13, 6}, "2.800,00"},
      {{13, 7}, "420,00"},
      {{13, 8}, "100,00"},
      {{13, 4}, ""},
      {{13, 5}, ""}}},
};

class Recalculo : public testing::TestWithParam<CasoRecalculo> { };

TEST_P(Recalculo, ColunasCalculadasETotais)
{
    const CasoRecalculo& caso = GetParam();
    GradePrazo grade(QStringLiteral("SgPrazo"), caso.colunas);
    grade.DefineTag(caso.tag);
    // TControlaLinhas, built on the grid, keeps which month rows are enabled and is passed to
    // RecalculaGrade, so rows left unenabled here are treated as disabled months.
    TControlaLinhas linhas(grade);
    // Rows 1 to 12 are the months; row 13 holds the totals and is never enabled.
    for (int l = caso.primeiroMes; l <= 12; ++l)
        linhas.HabilitaLinha(l);
    // Every typed cell goes in before the single recalculation, so the expected cells come from
    // one pass over all of them.
    for (auto it = caso.digitadas.cbegin(); it != caso.digitadas.cend(); ++it)
        grade.DefineCelula(it.key().first, it.key().second, it.value());

    RecalculaGrade(grade, linhas);

    // Only the listed cells are checked; other cells are not compared.
    for (auto it = caso.esperadas.cbegin(); it != caso.esperadas.cend(); ++it)
        EXPECT_EQ(grade.Celula(it.key().first, it.key().second), it.value())
            << caso.nome << " — célula " << it.key().first << "," << it.key().second;
}

INSTANTIATE_TEST_SUITE_P(Layouts, Recalculo, testing::ValuesIn(kRecalculos));

struct CasoSaldo {
    int colunas;
    Celulas totais;  // row 13
    const char* saldo;
};

class Saldo : public testing::TestWithParam<CasoSaldo> { };

TEST_P(Saldo, ExclusivoDoPrazoPelaLinhaDeTotais)
{
    const CasoSaldo& caso = GetParam();
    GradePrazo grade(QStringLiteral("SgPrazo"), caso.colunas);
    // Only the column of each key is used; each value goes into the totals row.
    for (auto it = caso.totais.cbegin(); it != caso.totais.cend(); ++it)
        grade.DefineCelula(GradePrazo::kLinhaTotais, it.key().second, it.value());
    // SaldoExclusivoPrazo reads only the totals row. With six columns it is column 3 minus column
    // 5 (1.000,00 − 150,00 = 850,00), and a negative result becomes 0,00 (100,00 − 150,00). With
    // eight columns it also subtracts column 7 (1.000,00 − 10,00 − 90,00 = 900,00). With nine
    // columns it starts from column 6, not 3 (2.000,00 − 300,00 = 1.700,00). An empty row gives
    // 0,00.
    EXPECT_EQ(SaldoExclusivoPrazo(grade), QString::fromUtf8(caso.saldo));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Saldo,
    testing::Values(CasoSaldo{6, {{{13, 3}, "1.000,00"}, {{13, 5}, "150,00"}}, "850,00"},
                    CasoSaldo{6, {{{13, 3}, "100,00"}, {{13, 5}, "150,00"}}, "0,00"},
                    CasoSaldo{8, {{{13, 3}, "1.000,00"}, {{13, 5}, "10,00"}, {{13, 7}, "90,00"}}, "900,00"},
                    CasoSaldo{9, {{{13, 3}, "5.000,00"}, {{13, 6}, "2.000,00"}, {{13, 8}, "300,00"}}, "1.700,00"},
                    CasoSaldo{6, {}, "0,00"}));

// Months 1 to 12 give a three-letter name; 0 and 13, outside that range, give an empty string.
TEST(NomeMes, TresLetrasDoMes)
{
    EXPECT_EQ(NomeMes(1), "Jan");
    EXPECT_EQ(NomeMes(5), "Mai");
    EXPECT_EQ(NomeMes(12), "Dez");
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
}

// Writes outside the grid are dropped and reads there return an empty string. A six-column grid
// has columns 0 to 5 and rows up to 13, so (14, 1), (1, 6) and (-1, 0) hold nothing. Enabling
// out-of-range rows such as 64 and -1 is ignored as well.
TEST(GradePrazo, CelulasForaDaGradeNaoExistem)
{
    GradePrazo grade(QStringLiteral("SgPrazo"), 6);
    grade.DefineCelula(14, 1, QStringLiteral("1,00"));
    grade.DefineCelula(1, 6, QStringLiteral("1,00"));
    grade.DefineCelula(-1, 0, QStringLiteral("1,00"));
    EXPECT_EQ(grade.Celula(14, 1), "");
    EXPECT_EQ(grade.Celula(1, 6), "");
    TControlaLinhas linhas(grade);
    linhas.HabilitaLinha(64);
    linhas.HabilitaLinha(-1);
    EXPECT_FALSE(linhas.LinhaHabilitada(64));
    EXPECT_FALSE(linhas.LinhaHabilitada(-1));
}

TEST(GradePrazo, PrimeiraLinhaHabilitadaNaColunaDigitavel)
{
    GradePrazo grade(QStringLiteral("SgPrazo"), 6);
    TControlaLinhas linhas(grade);
    linhas.HabilitaLinha(5);
    linhas.HabilitaLinha(9);
    // SelecionaPrimeiraLinha moves to the lowest enabled row, 5 rather than 9. It selects the
    // first column the current tag lets the user type in: column 1 normally, and column 5 under
    // kTagAplicacaoTotal.
    linhas.SelecionaPrimeiraLinha();
    EXPECT_EQ(grade.LinhaSelecionada(), 5);
    EXPECT_EQ(grade.ColunaSelecionada(), 1);
    // The tag changes after the first selection. Selecting again moves the column, so the column
    // is chosen anew at each call.
    grade.DefineTag(GradePrazo::kTagAplicacaoTotal);
    linhas.SelecionaPrimeiraLinha();
    EXPECT_EQ(grade.ColunaSelecionada(), 5);
}

// Lists the columns expected blank and the columns expected "0,00" after a confirmed deletion;
// column 2, the percentage, is checked apart because it keeps its value.
struct CasoExclusao {
    int colunas;
    QList<int> vazias;
    QList<int> zeradas;
};

class ExclusaoLinha : public testing::TestWithParam<CasoExclusao> { };

TEST_P(ExclusaoLinha, ConfirmadaLimpaOMesEGuardaOPercentual)
{
    const CasoExclusao& caso = GetParam();
    MensagensGravadas mensagens;
    GradePrazo grade(QStringLiteral("SgPrazo"), caso.colunas);
    // Every column from 1 to colunas − 1 of month 4 gets "12,00", so each cleared cell differs
    // from its starting value.
    for (int c = 1; c < caso.colunas; ++c)
        grade.DefineCelula(4, c, QStringLiteral("12,00"));

    // The Cancel answer covers the first question only, and the row must stay as typed.
    mensagens.responde(BotaoCancelar);
    ExcluiInformacaoLinha(grade, 4);
    EXPECT_EQ(grade.Celula(4, 1), "12,00");

    // The second call asks the same question again and, not cancelled, clears the row; both
    // questions are recorded in order.
    ExcluiInformacaoLinha(grade, 4);
    EXPECT_EQ(mensagens.textos(), QStringList({"Excluir informação?", "Excluir informação?"}));
    EXPECT_EQ(grade.Celula(4, 2), "12,00");
    for (int c : caso.vazias)
        EXPECT_EQ(grade.Celula(4, c), "") << "coluna " << c;
    for (int c : caso.zeradas)
        EXPECT_EQ(grade.Celula(4, c), "0,00") << "coluna " << c;
}

INSTANTIATE_TEST_SUITE_P(Layouts, ExclusaoLinha,
                         testing::Values(CasoExclusao{6, {1, 5}, {3, 4}}, CasoExclusao{8, {1, 5, 7}, {3, 4, 6}},
                                         CasoExclusao{9, {1, 8}, {3, 6, 7}}));

// Gives a cell and year with the answers expected from CelulaEditavel and CelulaAceitaValor. The
// two answers can differ: the eight-column withholding case with tag 2 expects a cell that is not
// editable yet accepts a value.
struct CasoCelula {
    const char* nome;
    int colunas;
    int tag;
    int linha;
    int coluna;
    int ano;
    bool editavel;
    bool aceitaValor;
};

class CelulaDigitavel : public testing::TestWithParam<CasoCelula> { };

TEST_P(CelulaDigitavel, PorLeiauteVarianteEAno)
{
    const CasoCelula& caso = GetParam();
    GradePrazo grade(QStringLiteral("SgPrazo"), caso.colunas);
    grade.DefineTag(caso.tag);
    TControlaLinhas linhas(grade);
    // Only months 5 to 12 are enabled, so April (row 4) stands for a month before the sale and is
    // refused whatever its column.
    for (int l = 5; l <= 12; ++l)
        linhas.HabilitaLinha(l);
    EXPECT_EQ(CelulaEditavel(grade, caso.linha, caso.coluna, linhas, caso.ano), caso.editavel) << caso.nome;
    EXPECT_EQ(CelulaAceitaValor(grade, caso.linha, caso.coluna, linhas, caso.ano), caso.aceitaValor) << caso.nome;
}

// The percentage in column 2 is typed in 2009 and refused in 2010, while computed columns such as
// 3 are refused in both years.
INSTANTIATE_TEST_SUITE_P(Casos, CelulaDigitavel,
                         testing::Values(CasoCelula{"valor recebido de maio", 6, 0, 5, 1, 2010, true, true},
                                         CasoCelula{"abril antes da alienação", 6, 0, 4, 1, 2010, false, false},
                                         CasoCelula{"totais", 6, 0, 13, 1, 2010, false, false},
                                         CasoCelula{"percentual de 2010", 6, 0, 6, 2, 2010, false, false},
                                         CasoCelula{"percentual de 2009", 6, 0, 6, 2, 2009, true, true},
                                         CasoCelula{"ganho calculado", 6, 0, 6, 3, 2009, false, false},
                                         CasoCelula{"recebido com aplicação total", 6, 1, 6, 1, 2009, false, false},
                                         CasoCelula{"imposto pago com aplicação total", 6, 1, 6, 5, 2009, true, true},
                                         CasoCelula{"retenção de quotas", 8, 2, 6, 5, 2010, false, true},
                                         CasoCelula{"retenção de ações", 8, 0, 6, 5, 2010, true, true},
                                         CasoCelula{"imposto pago de participação", 8, 3, 6, 7, 2010, true, true},
                                         CasoCelula{"percentual aplicado (9 colunas)", 9, 0, 6, 5, 2010, false, false},
                                         CasoCelula{"imposto pago (9 colunas)", 9, 0, 6, 8, 2010, true, true}));

}  // namespace
