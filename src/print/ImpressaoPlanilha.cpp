/*
 * Prints the shareholding and weighted-average-cost sheet as a ruled table. Impressao writes a
 * page head, then one row per LinhaPlanilha with a rule under each. When a page fills, it draws
 * that page's column lines, starts a new page and repeats the head. Positions come from
 * GradePlanilha, and cabecalho must reach the same heights as that grid.
 */
#include "print/ImpressaoPlanilha.h"

#include "print/TTelaImpressao.h"
#include "shell/Convencoes.h"
#include "shell/CorteDecimal.h"
#include "shell/Datas.h"

#include <cmath>

namespace {

constexpr int kColunas = PlanilhaCustoMedio::kColunas;
constexpr int kRecuo = 5;  // text from the column's edge

const FonteImpressao kFonte{QStringLiteral("Arial"), 8, false, false};

// Returns how many times the page's size in inches exceeds `polegadas`, rounded and at least 1.
// For example, 6600 pixels at 600 dpi against 11 inches gives 1, and 13200 gives 2. A zero
// resolution counts as 1.
int Unidade(int pixels, double polegadas, int resolucao)
{
    return std::max(1, int(std::lround(pixels / polegadas / std::max(resolucao, 1))));
}

QString NomeImpresso(const QString& historico)
{
    // History codes "1" to "3" get a name; any other code leaves column 0 blank.
    if (historico == u"1")
        return QStringLiteral("Saldo");
    if (historico == u"2")
        return QStringLiteral("Aquisição/Bonif.");
    if (historico == u"3")
        return QStringLiteral("Alienação");
    return {};
}

class Impressao {
public:
    Impressao(TTelaImpressao& tela, const QString& titulo)
        : tela_(tela), titulo_(titulo), grade_(GradePlanilha(tela)), alturaTexto_(tela.alturaTexto()),
          unidadeY_(Unidade(tela.altura(), 8.5, tela.resolucao()))
    { }

    void imprime(const QList<LinhaPlanilha>& linhas)
    {
        int y = cabecalho();
        for (const LinhaPlanilha& l : linhas) {
            // A row goes to a new page when its bottom would fall inside the last three row
            // heights. For example, with 60-pixel rows on a 5100-pixel page, a row starting after
            // 4860 breaks.
            if (y + grade_.linha > tela_.altura() - 3 * grade_.linha) {
                linhasColunas(y);
                tela_.novaPagina();
                y = cabecalho();
            }
            linha(y, l);
            y += grade_.linha;
            tela_.traco(grade_.esquerda, y, grade_.direita, y);
        }
        linhasColunas(y);
    }

private:
    // The text placed in the middle of a printed line starting at `y`.
    int textoEm(int y) const { return y + (grade_.linha - alturaTexto_) / 2; }

    void centrado(int de, int ate, int y, const QString& texto)
    {
        tela_.escreve(de + (ate - de - tela_.larguraTexto(texto)) / 2, textoEm(y), texto);
    }

    void duplo(int y)
    {
        // The two rules are separated by an eighth of the text height, but by at least 2.
        const int afastamento = std::max(2, alturaTexto_ / 8);
        tela_.traco(grade_.esquerda, y, grade_.direita, y);
        tela_.traco(grade_.esquerda, y + afastamento, grade_.direita, y + afastamento);
    }

    // The head of a page; the top of its first row.
    int cabecalho()
    {
        tela_.defineNegrito(true);
        // The head's steps match GradePlanilha. This start, plus one row and two text heights,
        // puts the first double rule on topoTabela, and the value returned equals primeiraLinha. A
        // change on one side needs the same change on the other.
        int y = int(1.5 * alturaTexto_ * unidadeY_);
        tela_.escreve(grade_.esquerda, y,
                      QStringLiteral("CONTROLE DE EVOLUÇÃO DE PARTICIPAÇÃO SOCIETÁRIA E CÁLCULO DE CUSTO MÉDIO "
                                     "PONDERADO"));
        const QString pagina = QStringLiteral("Página: ") + QString::number(tela_.pagina());
        // The page number is right-aligned at the grid's right edge, set in by the width of two
        // blanks.
        tela_.escreve(grade_.direita - tela_.larguraTexto(QStringLiteral("  ") + pagina), y, pagina);
        y += grade_.linha;
        tela_.escreve(grade_.esquerda, y, titulo_);
        y += 2 * alturaTexto_;
        duplo(y);
        const auto inicio = [this](int c) { return grade_.inicioColuna(c); };
        // ENTRADA spans columns 2 and 3, SAÍDA spans 4 and 5, and SALDO runs from column 6 to the
        // right edge; linhasColunas relies on these groups.
        centrado(inicio(2), inicio(4), y, QStringLiteral("ENTRADA"));
        centrado(inicio(4), inicio(6), y, QStringLiteral("SAÍDA"));
        centrado(inicio(6), grade_.direita, y, QStringLiteral("SALDO"));
        y += grade_.linha;
        tela_.traco(inicio(2), y, grade_.direita, y);
        const QStringList titulos[2] = {{QStringLiteral("Histórico"), QStringLiteral("Data"),
                                         QStringLiteral("Quantidade"), QStringLiteral("Custo de"),
                                         QStringLiteral("Quantidade"), QStringLiteral("Custo"),
                                         QStringLiteral("Quantidade"), QStringLiteral("Valor"),
                                         QStringLiteral("Custo Médio")},
                                        {QString(), QString(), QStringLiteral("de Ações"), QStringLiteral("Aquisição"),
                                         QStringLiteral("de Ações"), QString(), QStringLiteral("de Ações"),
                                         QStringLiteral("Acumulado"), QStringLiteral("Ponderado")}};
        for (const QStringList& t : titulos) {
            for (int c = 0; c < kColunas; ++c)
                if (!t[c].isEmpty())
                    centrado(inicio(c), c + 1 < kColunas ? inicio(c + 1) : grade_.direita, y, t[c]);
            y += grade_.linha;
        }
        duplo(y);
        tela_.defineNegrito(false);
        // The first row starts just below the second line of the double rule.
        return y + std::max(2, alturaTexto_ / 8);
    }

    void direita(int c, int y, const std::optional<double>& valor, int casas, bool cortado)
    {
        const int de = grade_.inicioColuna(c);
        const int ate = c + 1 < kColunas ? grade_.inicioColuna(c + 1) : grade_.direita;
        // An empty value prints a centred dash. A value is right-aligned kRecuo in from its
        // column's right edge, which for the last column is the grid's right edge.
        if (!valor) {
            centrado(de, ate, y, QStringLiteral("-"));
            return;
        }
        const QString texto = cortado ? FormataCortado(*valor, casas) : FormataValor(*valor, casas);
        tela_.escreve(ate - kRecuo - tela_.larguraTexto(texto), textoEm(y), texto);
    }

    void linha(int y, const LinhaPlanilha& l)
    {
        tela_.escreve(grade_.inicioColuna(0) + kRecuo, textoEm(y), NomeImpresso(l.historico));
        centrado(grade_.inicioColuna(1), grade_.inicioColuna(2), y, FormataData(l.data));
        direita(2, y, l.entradaQuantidade, 0, false);
        direita(3, y, l.entradaCusto, 2, false);
        direita(4, y, l.saidaQuantidade, 0, false);
        direita(5, y, l.saidaCusto, 2, false);
        direita(6, y, l.saldoQuantidade, 0, false);
        direita(7, y, l.saldoValor, 2, false);
        // Decimals per column: 0 for quantities, 2 for costs and values, and 4 for the average
        // cost, which is written by FormataCortado instead of FormataValor.
        direita(8, y, l.saldoCustoMedio, 4, true);
    }

    // The column lines of the page, down to `ate`; inside a group they
    // start below the group's title.
    void linhasColunas(int ate)
    {
        const int topo = grade_.topoTabela;
        for (int c = 0; c < kColunas; ++c) {
            // Columns 3, 5, 7 and 8 lie inside a group, so their lines start one row lower, below
            // ENTRADA, SAÍDA or SALDO. The other columns and the right edge start at topoTabela.
            const bool dentroDeGrupo = c == 3 || c == 5 || c == 7 || c == 8;
            const int de = dentroDeGrupo ? topo + grade_.linha : topo;
            tela_.traco(grade_.inicioColuna(c), de, grade_.inicioColuna(c), ate);
        }
        tela_.traco(grade_.direita, topo, grade_.direita, ate);
    }

    TTelaImpressao& tela_;
    QString titulo_;
    GradePlanilhaImpressa grade_;
    int alturaTexto_;
    int unidadeY_;
};

}  // namespace

GradePlanilhaImpressa GradePlanilha(const TTelaImpressao& tela)
{
    const int x = Unidade(tela.largura(), 11, tela.resolucao());
    const int y = Unidade(tela.altura(), 8.5, tela.resolucao());
    GradePlanilhaImpressa g;
    g.esquerda = 35 * x;
    g.direita = tela.largura() - 40 * x;
    // Column widths are integers, and direita is pulled back to esquerda plus kColunas widths,
    // which drops the remainder. For example, 1000 pixels over 3 columns give 333 each and a right
    // edge 999 from the left.
    g.coluna = (g.direita - g.esquerda) / kColunas;
    g.direita = g.esquerda + kColunas * g.coluna;
    g.linha = int(1.5 * tela.alturaTexto());
    g.topoTabela = int(1.5 * tela.alturaTexto() * y) + g.linha + 2 * tela.alturaTexto();
    g.primeiraLinha = g.topoTabela + 3 * g.linha + std::max(2, tela.alturaTexto() / 8);
    return g;
}

void ImprimePlanilhaCustoMedio(TTelaImpressao& tela, const QString& titulo, const QList<LinhaPlanilha>& linhas)
{
    // The font is set before Impressao is built, because its constructor and GradePlanilha read
    // alturaTexto from the screen.
    tela.defineFonte(kFonte);
    Impressao(tela, titulo).imprime(linhas);
}
