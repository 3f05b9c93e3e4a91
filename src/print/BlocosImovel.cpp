// The blocks only a real-estate statement has: the monthly breakdown of
// the cost and the reduction of the gain.
#include "editors/EstadoItemImovel.h"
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

using LinhaResultado = std::pair<QString, QString>;  // label, value

// The framed list of results of the reduction: label on the left, value
// right of a vertical rule, rules between the rows.
void ImprimeListaResultados(ContextoDemonstrativo& c, const std::vector<LinhaResultado>& linhas, int colunaValor)
{
    TPaginaImpressao& p = c.Pagina();
    const int regua = colunaValor - 2;
    int inicio = p.LinhaAtual;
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
        if (p.LinhaAtual > inicio)
            p.LinhaHorizontal(0, 80, p.LinhaAtual);
        p.FonteRotulo();
        p.Escreve(1, p.LinhaAtual, rotulo, 0, kDescidaLinha);
        p.FonteValor();
        p.Escreve(colunaValor, p.LinhaAtual, ValorImpresso(valor), 0, kDescidaLinha);
        ++p.LinhaAtual;
    }
    fecha();
}

// Results 2 to 4 with the reductions of the law of 2005, as the editor's
// labels show them.
std::vector<LinhaResultado> ResultadosFR(ContextoDemonstrativo& c, const QString& rotuloResultado2)
{
    const auto r = [&](const char* nome) { return c.Rotulo(QString::fromLatin1(nome)); };
    return {
        {rotuloResultado2, r("LaTotBmi_vr_result2")},
        {QStringLiteral("% de Redução (Lei nº 11.196, de 2005 - FR1)"), r("LaTotBmi_ft_reduc60")},
        {QStringLiteral("Valor de Redução - R$ (Lei nº 11.196, de 2005 - FR1)"), r("LaTotBmi_vr_reduc60")},
        {QStringLiteral("Ganho de Capital Resultado 3 - R$  "), r("LaTotBmi_vr_result3")},
        {QStringLiteral("% de Redução (Lei nº 11.196, de 2005 - FR2)"), r("LaTotBmi_ft_reduc35")},
        {QStringLiteral("Valor de Redução - R$ (Lei nº 11.196, de 2005 - FR2)"), r("LaTotBmi_vr_reduc35")},
        {QStringLiteral("Ganho de Capital Resultado 4 - R$  "), r("LaTotBmi_vr_result4")},
    };
}

void ImprimeReducaoUnica(ContextoDemonstrativo& c)
{
    const auto r = [&](const char* nome) { return c.Rotulo(QString::fromLatin1(nome)); };
    std::vector<LinhaResultado> linhas = {
        {QStringLiteral("Coeficiente custo/total - %  "), QStringLiteral("100")},
        {QStringLiteral("Valor passível de redução - Resultado 1 - R$"), r("LaTotBmi_vr_pasred")},
        {QStringLiteral("% de redução (Lei nº 7.713, de 1988)"), r("LaTotBmi_pc_reduc")},
        {QStringLiteral("Valor de redução - R$ (Lei nº 7.713, de 1988) "), r("LaTotBmi_reduc")},
    };
    const auto fr = ResultadosFR(c, QStringLiteral("Ganho de capital Resultado 2 - R$  "));
    linhas.insert(linhas.end(), fr.begin(), fr.end());
    ImprimeListaResultados(c, linhas, 40);
}

void ImprimeReducaoPorAno(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    TTabela& reduc = c.Tabela(QStringLiteral("TbGc_reduc"));
    TabelaDemonstrativo tabela(c, 80, kUltimaLinhaTabela, [&p] {
        p.FonteRotulo();
        p.EscreveColunas(p.LinhaAtual,
                         {{4, QStringLiteral("Coeficiente custo/total - %")},
                          {21, QStringLiteral("Valor passível de redução - R$"), QStringLiteral("Resultado 1")},
                          {45, QStringLiteral("    % de redução"), QStringLiteral("Lei nº 7.713, de 1988")},
                          {64, QStringLiteral("Valor de redução - R$"), QStringLiteral("Lei nº 7.713, de 1988")}},
                         kDescidaLinha);
        p.LinhaAtual += 2;
    });
    p.FonteValor();
    for (reduc.primeiro(); !reduc.fim(); reduc.proximo()) {
        const int l = tabela.ProximaLinha();
        p.FonteValor();
        p.Escreve(10, l, PercentualImpresso(c.Numero(reduc, QStringLiteral("PC_COEF"))), 0, kDescidaLinha);
        p.Escreve(25, l, ValorImpresso(c.Numero(reduc, QStringLiteral("VR_PASRED"))), 0, kDescidaLinha);
        p.Escreve(50, l, PercentualImpresso(c.Numero(reduc, QStringLiteral("PC_REDUC"))), 0, kDescidaLinha);
        p.Escreve(65, l, ValorImpresso(c.Numero(reduc, QStringLiteral("VR_REDUC"))), 0, kDescidaLinha);
    }
    const int total = tabela.ProximaLinha();
    p.LinhaHorizontal(0, 80, total);
    p.FonteValor();
    p.Escreve(10, total, AlinhaDireita(QStringLiteral("100,00"), kLarguraPercentualImpresso), 0, kDescidaLinha);
    p.Escreve(65, total, ValorImpresso(c.Rotulo(QStringLiteral("LaTotBmi_reduc"))), 0, kDescidaLinha);
    tabela.Fecha();
    ++p.LinhaAtual;
    ImprimeListaResultados(c, ResultadosFR(c, QStringLiteral("Ganho de capital Resultado 2 - R$ ")), 38);
}

} // namespace

void ImprimeDesdobramentoMensal(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    TTabela& reforma = c.Tabela(QStringLiteral("TbGc_reforma"));
    p.FonteTitulo();
    p.Escreve(0, p.LinhaAtual, QStringLiteral("DESDOBRAMENTO DO CUSTO DE AQUISIÇÃO"));
    ++p.LinhaAtual;
    TabelaDemonstrativo tabela(c, 80, kUltimaLinhaTabela, [&p] {
        const QString lei = QStringLiteral("Lei nº 11.196, de 2005");
        p.FonteRotulo();
        p.EscreveColunas(p.LinhaAtual,
                         {{3, QStringLiteral("Mes/Ano")},
                          {18, QStringLiteral("Desdobramento do custo"), QStringLiteral("  de aquisição - R$")},
                          {34, QStringLiteral("   Custo mensal"), QStringLiteral("sobre custo total - %")},
                          {50, QStringLiteral("% de redução - FR1"), lei},
                          {65, QStringLiteral("% de redução - FR2"), lei}},
                         kDescidaLinha);
        p.LinhaAtual += 2;
    });
    for (reforma.primeiro(); !reforma.fim(); reforma.proximo()) {
        const int l = tabela.ProximaLinha();
        p.FonteValor();
        p.Escreve(4, l, c.Texto(reforma, QStringLiteral("NR_MES")) + u'/' + c.Texto(reforma, QStringLiteral("NR_ANO")),
                  0, kDescidaLinha);
        p.Escreve(17, l, ValorImpresso(c.Numero(reforma, QStringLiteral("VR_PARCELA"))), 0, kDescidaLinha);
        p.Escreve(40, l, PercentualImpresso(c.Numero(reforma, QStringLiteral("PC_PARC"))), 0, kDescidaLinha);
        p.Escreve(55, l, PercentualImpresso(c.Numero(reforma, QStringLiteral("PC_RED60"))), 0, kDescidaLinha);
        p.Escreve(70, l, PercentualImpresso(c.Numero(reforma, QStringLiteral("PC_RED35"))), 0, kDescidaLinha);
    }
    tabela.Fecha();
    ++p.LinhaAtual;
}

void ImprimeReducao(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    p.FonteTitulo();
    p.Escreve(0, p.LinhaAtual, QStringLiteral("REDUÇÃO DO GANHO DE CAPITAL"));
    ++p.LinhaAtual;
    const auto& estado = static_cast<const EstadoItemImovel&>(c.Estado());
    if (estado.ResultadoImovel()->ObtemReducaoSemDesdobramento())
        ImprimeReducaoUnica(c);
    else
        ImprimeReducaoPorAno(c);
    ++p.LinhaAtual;
    if (p.LinhaAtual > kFimReducao)
        c.QuebraSecao();
}
