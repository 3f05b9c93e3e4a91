// The printed average-cost spreadsheet on the recording page surface of a
// landscape page: each row at its line with its cells in their columns,
// the ruled lines, the head of every page and the rows going on to the
// next page.
#include "print/ImpressaoPlanilha.h"
#include "print/TTelaGravada.h"

#include <gtest/gtest.h>

namespace {

// Printed as the third text of every page, after the heading and the page number, as
// CabecalhoDeCadaPagina checks.
const QString kTitulo = QStringLiteral("INDUSTRIAS REUNIDAS SA - Ações ordinárias nominativas");

// Arguments follow the order of LinhaPlanilha's fields: history code, date, entry quantity and
// cost, exit quantity and cost, then balance quantity, value and average cost. An empty optional
// prints as "-".
LinhaPlanilha Linha(const char* historico, QDate data, std::optional<double> eq, std::optional<double> ec,
                    std::optional<double> sq, std::optional<double> sc, double q, double v, double cmp)
{
    return {historico, data, eq, ec, sq, sc, q, v, cmp};
}

// History codes "1", "2" and "3" print as "Saldo", "Aquisição/Bonif." and "Alienação". The balance
// goes 1000 → 1500 → 900 and its value 10000 → 18000 → 10800, so the average cost is 10, then
// 18000 / 1500 = 12, and stays 12 after the sale.
const QList<LinhaPlanilha> kExemplo = {
    Linha("1", {2009, 12, 31}, 1000, 10000, {}, {}, 1000, 10000, 10),
    Linha("2", {2010, 3, 15}, 500, 8000, {}, {}, 1500, 18000, 12),
    Linha("3", {2010, 6, 20}, {}, {}, 600, 7200, 900, 10800, 12),
};

// A landscape letter page at 600 pixels per inch.
struct Paisagem : testing::Test {
    // 6600 × 5100 pixels at 600 per inch is 11 × 8.5 inches.
    TTelaGravada tela{6600, 5100, 600};

    // Sets Arial 8 on the surface before GradePlanilha reads it. The tests call alturaTexto only
    // after this, so text heights and grid come from the same font.
    GradePlanilhaImpressa Grade()
    {
        tela.defineFonte({QStringLiteral("Arial"), 8});
        return GradePlanilha(tela);
    }

    // The texts written on the page at the line whose top is `y`, left to
    // right, with where each starts and ends.
    struct Celula {
        QString texto;
        int x;
        int fim;
    };
    // Matches the exact page and top, in the order the texts were written. The end of each text is
    // measured on a fresh surface with that operation's own font, so `fim` is the text's right
    // edge.
    QList<Celula> Celulas(int pagina, int y)
    {
        QList<Celula> r;
        for (const OperacaoTela& o : tela.escritas())
            if (o.pagina == pagina && o.y == y) {
                TTelaGravada medida;
                medida.defineFonte(o.fonte);
                r << Celula{o.texto, o.x, o.x + medida.larguraTexto(o.texto)};
            }
        return r;
    }
    QStringList Textos(int pagina, int y)
    {
        QStringList r;
        for (const Celula& c : Celulas(pagina, y))
            r << c.texto;
        return r;
    }
    // Only a line drawn with exactly these endpoints, in this direction, counts.
    bool TemTraco(int pagina, int x1, int y1, int x2, int y2)
    {
        for (const OperacaoTela& o : tela.operacoes())
            if (o.tipo == TipoOperacaoTela::Traco && o.pagina == pagina && o.x == x1 && o.y == y1 && o.x2 == x2 &&
                o.y2 == y2)
                return true;
        return false;
    }
};

TEST_F(Paisagem, LinhasNosSeusLugares)
{
    const GradePlanilhaImpressa g = Grade();
    const int texto = tela.alturaTexto();
    ImprimePlanilhaCustoMedio(tela, kTitulo, kExemplo);

    const QStringList esperadas[] = {
        {"Saldo", "31/12/2009", "1.000", "10.000,00", "-", "-", "1.000", "10.000,00", "10,0000"},
        {"Aquisição/Bonif.", "15/03/2010", "500", "8.000,00", "-", "-", "1.500", "18.000,00", "12,0000"},
        {"Alienação", "20/06/2010", "-", "-", "600", "7.200,00", "900", "10.800,00", "12,0000"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int topo = g.primeiraLinha + i * g.linha;
        // Text is centred in its row: its top is (g.linha - texto) / 2 below the row's top.
        const QList<Celula> celulas = Celulas(1, topo + (g.linha - texto) / 2);
        QStringList textos;
        for (const Celula& c : celulas)
            textos << c.texto;
        ASSERT_EQ(textos, esperadas[i]);
        EXPECT_EQ(celulas[0].x, g.inicioColuna(0) + 5) << "the history from the column's start";
        // x + fim equal to the sum of the column's bounds means both midpoints coincide; 1 pixel
        // is allowed for integer halving.
        EXPECT_NEAR(celulas[1].x + celulas[1].fim, g.inicioColuna(1) + g.inicioColuna(2), 1) << "the date centred";
        for (int c = 2; c < 9; ++c) {
            // The last column has no next start, so it ends at the table's right edge.
            const int fimColuna = c < 8 ? g.inicioColuna(c + 1) : g.direita;
            // Dashes are centred in their column; numbers end 5 pixels before the column's end.
            if (celulas[c].texto == "-")
                EXPECT_NEAR(celulas[c].x + celulas[c].fim, g.inicioColuna(c) + fimColuna, 1) << c;
            else
                EXPECT_EQ(celulas[c].fim, fimColuna - 5) << c;
        }
        EXPECT_TRUE(TemTraco(1, g.esquerda, topo + g.linha, g.direita, topo + g.linha)) << "the line under the row";
    }
    const int fim = g.primeiraLinha + 3 * g.linha;
    for (int c = 0; c < 9; ++c) {
        // Columns 3, 5, 7 and 8 sit under the ENTRADA, SAÍDA and SALDO headings, so their lines
        // start one row below the table's top. The first column of each group, and columns 0 and
        // 1, run from the top.
        const bool dentroDeGrupo = c == 3 || c == 5 || c == 7 || c == 8;
        EXPECT_TRUE(
            TemTraco(1, g.inicioColuna(c), g.topoTabela + (dentroDeGrupo ? g.linha : 0), g.inicioColuna(c), fim))
            << "column line " << c;
    }
    EXPECT_TRUE(TemTraco(1, g.direita, g.topoTabela, g.direita, fim));
    EXPECT_EQ(tela.pagina(), 1);
}

TEST_F(Paisagem, CabecalhoDeCadaPagina)
{
    const GradePlanilhaImpressa g = Grade();
    QList<LinhaPlanilha> linhas;
    // Row i carries i as entry quantity (cell 2), so that cell tells each row's place when
    // checking order across pages.
    for (int i = 1; i <= 60; ++i)
        linhas << Linha("2", {2010, 1, 1}, i, 10.0 * i, {}, {}, i, 10.0 * i, 10);
    ImprimePlanilhaCustoMedio(tela, kTitulo, linhas);
    ASSERT_EQ(tela.pagina(), 2);

    const int texto = tela.alturaTexto();
    int impressas = 0;
    for (int pagina = 1; pagina <= 2; ++pagina) {
        SCOPED_TRACE(pagina);
        const QStringList textos = tela.textos(pagina);
        EXPECT_EQ(textos.value(0),
                  QStringLiteral("CONTROLE DE EVOLUÇÃO DE PARTICIPAÇÃO SOCIETÁRIA E CÁLCULO DE CUSTO MÉDIO PONDERADO"));
        EXPECT_EQ(textos.value(1), "Página: " + QString::number(pagina));
        EXPECT_EQ(textos.value(2), kTitulo);
        EXPECT_TRUE(textos.contains("ENTRADA") && textos.contains(QStringLiteral("SAÍDA")) && textos.contains("SALDO"));
        // The rows follow one another from the first line of the page, none
        // starting within three lines of its bottom.
        for (int y = g.primeiraLinha;; y += g.linha) {
            const QStringList linha = Textos(pagina, y + (g.linha - texto) / 2);
            if (linha.isEmpty())
                break;
            EXPECT_LE(y + g.linha, tela.altura() - 3 * g.linha);
            ++impressas;
            EXPECT_EQ(linha.value(2), QString::number(impressas)) << "the rows in order";
        }
    }
    // All 60 rows appear exactly once over the two pages.
    EXPECT_EQ(impressas, 60);
}

// Money is printed rounded by the number format, the average cost cut.
TEST_F(Paisagem, CustoMedioCortado)
{
    const GradePlanilhaImpressa g = Grade();
    // 6.666666 prints as "6,67" and 3.333333 as "3,33" (rounded). The average cost 3.33335 prints
    // as "3,3333", cut at four decimals rather than rounded to "3,3334".
    ImprimePlanilhaCustoMedio(tela, kTitulo, {Linha("3", {2010, 5, 5}, {}, {}, 2, 6.666666, 1, 3.333333, 3.33335)});
    EXPECT_EQ(Textos(1, g.primeiraLinha + (g.linha - tela.alturaTexto()) / 2),
              (QStringList{"Alienação", "05/05/2010", "-", "-", "2", "6,67", "1", "3,33", "3,3333"}));
}

}  // namespace
