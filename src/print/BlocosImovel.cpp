// The blocks only a real-estate statement has: the monthly breakdown of
// the cost and the reduction of the gain.
#include "editors/EstadoItemImovel.h"
#include "editors/FigurasItem.h"
#include "engine/TResultadosItemImovel.h"
#include "print/BlocosDemonstrativo.h"
#include "print/ContextoDemonstrativo.h"
#include "print/FormatosImpressao.h"
#include "print/TPaginaImpressao.h"
#include "store/Tabela.h"

#include <utility>
#include <vector>

namespace {

// A reduction block ending below this line leaves the rest to the next page.
constexpr int kFimReducao = 57;

using LinhaResultado = std::pair<QString, QString>;  // label, value as printed

// A percentage in the width of the amounts it is listed with.
QString Percentual(double valor, int casas = 2)
{
    // Uses the money width kLarguraValorImpresso, so a percentage in the reduction list lines up
    // with the amounts around it; the 1988-law percentage passes 0 decimal places instead of the
    // default 2.
    return PercentualComSinalImpresso(valor, kLarguraValorImpresso, casas);
}

// The framed list of results of the reduction: label on the left, value
// right of a vertical rule, rules between the rows.
void ImprimeListaResultados(ContextoDemonstrativo& c, const std::vector<LinhaResultado>& linhas, int colunaValor)
{
    TPaginaImpressao& p = c.Pagina();
    // The vertical rule sits two characters left of the values: with colunaValor 40 it falls at
    // 38, with 38 at 36.
    const int regua = colunaValor - 2;
    int inicio = p.LinhaAtual;
    // Closes the current frame from `inicio` down to LinhaAtual, which by then is one past the
    // last row written.
    const auto fecha = [&] {
        p.Quadro(0, inicio, 80, p.LinhaAtual);
        p.LinhaVertical(regua, inicio, p.LinhaAtual);
    };
    for (const auto& [rotulo, valor] : linhas) {
        if (p.LinhaAtual > kUltimaLinhaTabela) {
            fecha();
            c.QuebraPagina();
            inicio = p.LinhaAtual;
        }
        // The first row of each frame, including the first one after a break, gets no rule above
        // it because the frame's top edge takes its place.
        if (p.LinhaAtual > inicio)
            p.LinhaHorizontal(0, 80, p.LinhaAtual);
        p.FonteRotulo();
        p.Escreve(1, p.LinhaAtual, rotulo, 0, kDescidaLinha);
        p.FonteValor();
        p.Escreve(colunaValor, p.LinhaAtual, valor, 0, kDescidaLinha);
        ++p.LinhaAtual;
    }
    // Frames whatever was drawn since the last break, or the whole list if there was none.
    fecha();
}

// Results 2 to 4 with the reductions of the law of 2005.
std::vector<LinhaResultado> ResultadosFR(ContextoDemonstrativo& c, const QString& rotuloResultado2)
{
    // The label of result 2 comes from the caller, because the single-reduction list and the
    // per-year list each pass their own text.
    const FigurasItem& f = c.Figuras();
    return {
        {rotuloResultado2, ValorImpresso(f.resultado2)},
        {QStringLiteral("% de Redução (Lei nº 11.196, de 2005 - FR1)"), Percentual(f.percentualFR1)},
        {QStringLiteral("Valor de Redução - R$ (Lei nº 11.196, de 2005 - FR1)"), ValorImpresso(f.valorFR1)},
        {QStringLiteral("Ganho de Capital Resultado 3 - R$  "), ValorImpresso(f.resultado3)},
        {QStringLiteral("% de Redução (Lei nº 11.196, de 2005 - FR2)"), Percentual(f.percentualFR2)},
        {QStringLiteral("Valor de Redução - R$ (Lei nº 11.196, de 2005 - FR2)"), ValorImpresso(f.valorFR2)},
        {QStringLiteral("Ganho de Capital Resultado 4 - R$  "), ValorImpresso(f.resultado4)},
    };
}

// The whole reduction as one list: the fixed 100 coefficient, the amount subject to reduction, the
// 1988-law reduction, then results 2 to 4 with their FR1 and FR2 reductions. Values are written at
// column 40.
void ImprimeReducaoUnica(ContextoDemonstrativo& c)
{
    const FigurasItem& f = c.Figuras();
    std::vector<LinhaResultado> linhas = {
        {QStringLiteral("Coeficiente custo/total - %  "), ValorImpresso(QStringLiteral("100"))},
        {QStringLiteral("Valor passível de redução - Resultado 1 - R$"), ValorImpresso(f.valorPassivelReducao)},
        {QStringLiteral("% de redução (Lei nº 7.713, de 1988)"), Percentual(f.percentualReducao, 0)},
        {QStringLiteral("Valor de redução - R$ (Lei nº 7.713, de 1988) "), ValorImpresso(f.valorReducao)},
    };
    const auto fr = ResultadosFR(c, QStringLiteral("Ganho de capital Resultado 2 - R$  "));
    // The FR results are appended after the four 1988-law rows, so they appear in the same frame
    // and follow the same page breaks.
    linhas.insert(linhas.end(), fr.begin(), fr.end());
    ImprimeListaResultados(c, linhas, 40);
}

// One table row per row of TbGc_reduc, then a total row, then the FR results as a list with values
// at column 38.
void ImprimeReducaoPorAno(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    TTabela& reduc = c.Tabela(QStringLiteral("TbGc_reduc"));
    const QString lei = QStringLiteral("Lei nº 7.713, de 1988");
    // The constructor writes the headings at once. Three of them have a second line, so the
    // headings take two lines before the first row.
    TabelaDemonstrativo tabela(c, kUltimaLinhaTabela,
                               {{4, QStringLiteral("Coeficiente custo/total - %")},
                                {21, QStringLiteral("Valor passível de redução - R$"), QStringLiteral("Resultado 1")},
                                {45, QStringLiteral("    % de redução"), lei},
                                {64, QStringLiteral("Valor de redução - R$"), lei}});
    // Reads the field from whatever row the table is on, so each call inside the row callback gets
    // that row's value.
    const auto numero = [&](const char* campo) { return c.Numero(reduc, QString::fromLatin1(campo)); };
    tabela.Linhas(reduc, [&](int l) {
        p.EscreveColunas(l,
                         {{10, PercentualImpresso(numero("PC_COEF"))},
                          {25, ValorImpresso(numero("VR_PASRED"))},
                          {50, PercentualImpresso(numero("PC_REDUC"))},
                          {65, ValorImpresso(numero("VR_REDUC"))}},
                         kDescidaLinha);
    });
    // The total row gets its line through ProximaLinha, so it can also break the page and repeat
    // the headings.
    const int total = tabela.ProximaLinha();
    p.LinhaHorizontal(0, 80, total);
    p.FonteValor();
    // Only the coefficient, always written as 100,00, and the reduction, taken from the figures,
    // are totalled; the other two columns stay blank.
    p.EscreveColunas(total,
                     {{10, AlinhaDireita(QStringLiteral("100,00"), kLarguraPercentualImpresso)},
                      {65, ValorImpresso(c.Figuras().valorReducao)}},
                     kDescidaLinha);
    // Closed after the total row, so that row is inside the frame; one blank line follows before
    // the FR list.
    tabela.Fecha();
    ++p.LinhaAtual;
    ImprimeListaResultados(c, ResultadosFR(c, QStringLiteral("Ganho de capital Resultado 2 - R$ ")), 38);
}

}  // namespace

// A titled table of the cost breakdown, one row per row of TbGc_reforma. Its PC_RED60 and PC_RED35
// fields fill the FR1 and FR2 columns, and a blank line follows the frame.
void ImprimeDesdobramentoMensal(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    TTabela& reforma = c.Tabela(QStringLiteral("TbGc_reforma"));
    ImprimeTituloBloco(p, QStringLiteral("DESDOBRAMENTO DO CUSTO DE AQUISIÇÃO"));
    const QString lei = QStringLiteral("Lei nº 11.196, de 2005");
    TabelaDemonstrativo tabela(c, kUltimaLinhaTabela,
                               {{3, QStringLiteral("Mes/Ano")},
                                {18, QStringLiteral("Desdobramento do custo"), QStringLiteral("  de aquisição - R$")},
                                {34, QStringLiteral("   Custo mensal"), QStringLiteral("sobre custo total - %")},
                                {50, QStringLiteral("% de redução - FR1"), lei},
                                {65, QStringLiteral("% de redução - FR2"), lei}});
    const auto texto = [&](const char* campo) { return c.Texto(reforma, QString::fromLatin1(campo)); };
    const auto numero = [&](const char* campo) { return c.Numero(reforma, QString::fromLatin1(campo)); };
    tabela.Linhas(reforma, [&](int l) {
        // Month and year are joined with a slash exactly as stored, with no padding added.
        p.EscreveColunas(l,
                         {{4, texto("NR_MES") + u'/' + texto("NR_ANO")},
                          {17, ValorImpresso(numero("VR_PARCELA"))},
                          {40, PercentualImpresso(numero("PC_PARC"))},
                          {55, PercentualImpresso(numero("PC_RED60"))},
                          {70, PercentualImpresso(numero("PC_RED35"))}},
                         kDescidaLinha);
    });
    tabela.Fecha();
    ++p.LinhaAtual;
}

void ImprimeReducao(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    ImprimeTituloBloco(p, QStringLiteral("REDUÇÃO DO GANHO DE CAPITAL"));
    // The cast assumes the loaded item is real estate, so this block must only be called for that
    // kind.
    const auto& estado = static_cast<const EstadoItemImovel&>(c.Estado());
    // When the item's result says there is no breakdown, the reduction comes as a single list;
    // otherwise it is a per-year table followed by the list.
    if (estado.ResultadoImovel()->ObtemReducaoSemDesdobramento())
        ImprimeReducaoUnica(c);
    else
        ImprimeReducaoPorAno(c);
    ++p.LinhaAtual;
    if (p.LinhaAtual > kFimReducao)
        c.QuebraSecao();
}
