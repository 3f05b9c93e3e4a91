// The instalments received and the tax of a statement: the month grid of
// the editor's instalment page, or the figures of its cash page.
#include "editors/EstadoItem.h"
#include "editors/FigurasItem.h"
#include "editors/GradePrazo.h"
#include "print/BlocosDemonstrativo.h"
#include "print/ContextoDemonstrativo.h"
#include "print/FormatosImpressao.h"
#include "print/TPaginaImpressao.h"

#include <QStringList>

namespace {

// The instalment frame: two title lines, then 16 lines of headings and
// months; a real-estate tax block starts right below it.
constexpr int kLinhasPrazo = 18;
// A participation's page holds a narrower instalment frame and four tax
// columns: their amounts take fewer characters than other money columns.
constexpr int kLarguraValorParticipacao = 12;

int FichaPrazo(int tipo) { return tipo == 2 ? 2 : 3; }

int FichaCalculo(int tipo) { return tipo == 2 ? 3 : 4; }

// The months of the visible grid with an amount received, in order.
QList<int> MesesRecebidos(const GradePrazo& grade)
{
    QList<int> meses;
    for (int mes = GradePrazo::kPrimeiroMes; mes <= GradePrazo::kUltimoMes; ++mes)
        if (grade.ValorCelula(mes, 1) != 0)
            meses << mes;
    return meses;
}

bool APrazo(const ContextoDemonstrativo& c) { return c.FichaHabilitada(FichaPrazo(c.Tipo())); }

void Titulos(TPaginaImpressao& p, int coluna, int linha, const QString& titulo, const QString& subtitulo)
{
    p.FonteTitulo();
    p.Escreve(coluna, linha, titulo);
    p.Escreve(coluna, linha + 1, subtitulo);
}

void TitulosImposto(TPaginaImpressao& p, int coluna, int linha)
{
    Titulos(p, coluna, linha, QStringLiteral("CÁLCULO DO IMPOSTO"), QStringLiteral("CÓDIGO DE RECOLHIMENTO - 4600"));
}

// Where an amount of a row goes: its column and the width it is
// right-aligned to.
struct ColunaValor {
    int coluna;
    int largura = kLarguraValorImpresso;
};

void EscreveValores(TPaginaImpressao& p, int linha, const QList<ColunaValor>& colunas, const QStringList& valores)
{
    p.FonteValor();
    for (int i = 0; i < colunas.size() && i < valores.size(); ++i)
        p.Escreve(colunas[i].coluna, linha, AlinhaDireita(valores[i], colunas[i].largura), 0, kDescidaLinha);
}

QStringList Celulas(const GradePrazo& grade, int mes, int primeira, int ultima)
{
    QStringList r;
    for (int coluna = primeira; coluna <= ultima; ++coluna)
        r << grade.Celula(mes, coluna);
    return r;
}

// Movable goods and participations: the tax beside the instalments, on
// the same rows, from `x` to the page edge.
void ImprimeImpostoAoLado(ContextoDemonstrativo& c, int x, const QList<ColunaValor>& colunas,
                          const QList<TextoColuna>& cabecalhos, const QStringList& vista)
{
    TPaginaImpressao& p = c.Pagina();
    const int t = p.LinhaAtual;
    TitulosImposto(p, x + 1, t);
    p.Quadro(x, t + 2, 80, t + kLinhasPrazo - 1);
    p.LinhaHorizontal(x, 80, t + 4);
    p.FonteRotulo();
    p.EscreveColunas(t + 2, cabecalhos, kDescidaLinha);
    const int ultima = 3 + int(colunas.size()) - 1;
    if (APrazo(c)) {
        const GradePrazo& grade = c.Estado().GradeVisivel();
        int l = t + 4;
        for (int mes : MesesRecebidos(grade))
            EscreveValores(p, l++, colunas, Celulas(grade, mes, 3, ultima));
    } else {
        EscreveValores(p, t + 4, colunas, vista);
    }
    p.LinhaAtual = t + kLinhasPrazo + 1;
}

// The amounts of the cash page, each in its column's width; zeros when the
// item has no cash page.
QStringList ValoresVista(const ContextoDemonstrativo& c, const QList<ColunaValor>& colunas,
                         const QList<double>& valores)
{
    const bool calculo = c.FichaHabilitada(FichaCalculo(c.Tipo()));
    QStringList r;
    for (int i = 0; i < colunas.size() && i < valores.size(); ++i)
        r << ValorImpresso(calculo ? valores[i] : 0, colunas[i].largura);
    return r;
}

void ImprimeImpostoMovel(ContextoDemonstrativo& c)
{
    const FigurasItem& f = c.Figuras();
    const QList<ColunaValor> colunas{{51}, {68}};
    const QStringList vista = ValoresVista(c, colunas, {f.ganhoTributavel, f.impostoDevido});
    ImprimeImpostoAoLado(c, 46, colunas,
                         {{53, QStringLiteral("Ganho de capital - R$")}, {68, QStringLiteral("Imposto devido - R$")}},
                         vista);
}

void ImprimeImpostoParticipacao(ContextoDemonstrativo& c)
{
    TTabela& parti = c.TabelaItem();
    const FigurasItem& f = c.Figuras();
    const int estreita = kLarguraValorParticipacao;
    const QList<ColunaValor> colunas{{37, estreita}, {49, estreita}, {60, estreita}, {71, estreita}};
    const QStringList vista =
        ValoresVista(c, colunas,
                     {f.ganhoTributavel, f.impostoDevido, c.Numero(parti, QStringLiteral("VR_IMP_RENDA_FONTE")),
                      c.Numero(parti, QStringLiteral("VR_IMP_DEV_APOS_COMP"))});
    ImprimeImpostoAoLado(c, 33, colunas,
                         {{38, QStringLiteral(" Ganho de"), QStringLiteral("capital - R$")},
                          {50, QStringLiteral(" Imposto"), QStringLiteral("devido - R$")},
                          {60, QStringLiteral("Imposto retido"), QStringLiteral("na fonte - R$")},
                          {71, QStringLiteral("Imposto devido"), QStringLiteral("após comp. - R$")}},
                         vista);
}

// Real estate: the tax below the instalments, across the page.
void ImprimeImpostoImovel(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    p.LinhaAtual += kLinhasPrazo;
    TitulosImposto(p, 0, p.LinhaAtual);
    p.LinhaAtual += 2;

    const GradePrazo& grade = c.Estado().GradeVisivel();
    const bool parcial = c.Texto(c.TabelaItem(), QStringLiteral("IN_MP252")) == QLatin1String("P");
    // The percentage of the reinvestment keeps the width of a percentage.
    const QList<ColunaValor> colunas = parcial
        ? QList<ColunaValor>{{1}, {16}, {35, kLarguraPercentualImpresso}, {47}, {63}}
        : QList<ColunaValor>{{10}, {40}};
    const QList<TextoColuna> titulos = parcial
        ? QList<TextoColuna>{{1, QStringLiteral("Ganho de capital 5 - R$")},
                             {15, QStringLiteral("Valor aplicado na aquisição"),
                              QStringLiteral("de imóvel residencial")},
                             {31, QStringLiteral("Percentual do valor aplicado em"),
                              QStringLiteral("relação ao valor de alienação")},
                             {49, QStringLiteral("Ganho de capital 6 - R$")},
                             {65, QStringLiteral("Imposto devido")}}
        : QList<TextoColuna>{{12, QStringLiteral("Ganho de capital - R$")},
                             {42, QStringLiteral("Imposto devido - R$")}};
    TabelaDemonstrativo tabela(c, kUltimaLinhaTabela, titulos);
    const auto escreve = [&](const QStringList& valores) {
        EscreveValores(p, tabela.ProximaLinha(), colunas, valores);
    };
    if (APrazo(c)) {
        for (int mes : MesesRecebidos(grade))
            escreve(Celulas(grade, mes, 3, parcial ? 7 : 4));
    } else if (c.FichaHabilitada(FichaCalculo(c.Tipo()))) {
        const FigurasItem& f = c.Figuras();
        if (parcial)
            escreve({ValorImpresso(f.ganhoTributavel),
                     ValorImpresso(c.Numero(c.Tabela(QStringLiteral("TbGc_apura")), QStringLiteral("VR_APLICA"))),
                     PercentualComSinalImpresso(f.percentualAplicado, kLarguraPercentualImpresso),
                     ValorImpresso(f.ganhoAposAplicacao), ValorImpresso(f.impostoDevido)});
        else
            escreve({ValorImpresso(f.ganhoTributavel), ValorImpresso(f.impostoDevido)});
    }
    tabela.Fecha();
    ++p.LinhaAtual;
}

}  // namespace

void ImprimePrazo(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    const bool participacao = c.Tipo() == 3;
    const int direita = participacao ? 32 : 45;
    const int t = p.LinhaAtual;
    Titulos(p, 0, t, QStringLiteral("ALIENAÇÃO A PRAZO"), QStringLiteral("CONTROLE DO DIFERIMENTO DA TRIBUTAÇÃO"));
    p.Quadro(0, t + 2, direita, t + kLinhasPrazo - 1);
    p.LinhaHorizontal(0, direita, t + 4);

    const QString resultado = c.Tipo() == 1 ? QStringLiteral("Resultado 5 - R$")
        : participacao                      ? QStringLiteral("Resultado 2 - R$")
                                            : QStringLiteral("Resultado 3 - R$");
    // Month, amount received, percentage and gain of each row; the
    // narrower frame of a participation takes shorter amounts.
    const int largura = participacao ? kLarguraValorParticipacao : kLarguraValorImpresso;
    const QList<ColunaValor> colunas = participacao
        ? QList<ColunaValor>{{1, 2}, {4, largura}, {13, kLarguraPercentualImpresso}, {20, largura}}
        : QList<ColunaValor>{{1, 2}, {3, largura}, {17, kLarguraPercentualImpresso}, {27, largura}};
    const QList<int> cabecalhos = participacao ? QList<int>{1, 4, 13, 20} : QList<int>{1, 6, 18, 31};
    // In the narrower frame the amount received takes its heading on two lines.
    const TextoColuna recebido = participacao
        ? TextoColuna{cabecalhos[1], QStringLiteral("Valor"), QStringLiteral("recebido - R$")}
        : TextoColuna{cabecalhos[1], QStringLiteral("Valor recebido - R$")};
    p.FonteRotulo();
    p.EscreveColunas(t + 2,
                     {{cabecalhos[0], QStringLiteral("Mês")},
                      recebido,
                      {cabecalhos[2], QStringLiteral("Ganho de"), QStringLiteral("Capital (%)")},
                      {cabecalhos[3], QStringLiteral("Ganho de capital"), resultado}},
                     kDescidaLinha);

    if (APrazo(c)) {
        const GradePrazo& grade = c.Estado().GradeVisivel();
        int l = t + 4;
        for (int mes : MesesRecebidos(grade))
            EscreveValores(p, l++, colunas,
                           QStringList{QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))} +
                               Celulas(grade, mes, 1, 3));
    }
    p.LinhaAtual = t;
}

void ImprimeImposto(ContextoDemonstrativo& c)
{
    switch (c.Tipo()) {
    case 1: ImprimeImpostoImovel(c); break;
    case 2: ImprimeImpostoMovel(c); break;
    default: ImprimeImpostoParticipacao(c); break;
    }
}
