// The blocks only a share-participation statement has: the company and the
// shares sold, their cost and the gain.
#include "editors/FigurasItem.h"
#include "print/BlocosDemonstrativo.h"
#include "print/ContextoDemonstrativo.h"
#include "print/FormatosImpressao.h"
#include "print/TPaginaImpressao.h"
#include "shell/Convencoes.h"
#include "store/EspeciesParticipacao.h"
#include "store/Tabela.h"

namespace {

constexpr int kUltimaLinhaQuotas = 62;

// Both quota blocks read this same table, each walking its rows from the first.
TTabela& Quotas(ContextoDemonstrativo& c) { return c.Tabela(QStringLiteral("TbGc_quota")); }

}  // namespace

void ImprimeParticipacao(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    TTabela& parti = c.TabelaItem();
    const int t = p.LinhaAtual;
    // Title on line t, frame from t+1 to t+5, split across at t+3. Labels go on t+1 and t+3,
    // values on t+2 and t+4.
    ImprimeQuadroTitulado(p, t, QStringLiteral("IDENTIFICAÇÃO DA PARTICIPAÇÃO SOCIETÁRIA"), 4, 3);
    // The rule at column 59 crosses both rows, separating name from CNPJ and city from UF. The
    // rule at 64 crosses only the lower row, between UF and the sale date.
    p.LinhaVertical(59, t + 1, t + 5);
    p.LinhaVertical(64, t + 3, t + 5);
    p.FonteRotulo();
    p.EscreveColunas(t + 1, {{1, QStringLiteral("Nome da sociedade")}, {60, QStringLiteral("CNPJ")}}, kDescidaLinha);
    p.EscreveColunas(t + 3,
                     {{16, QStringLiteral("Cidade")},
                      {61, QStringLiteral("UF")},
                      {66, QStringLiteral("Data de alienação")}},
                     kDescidaLinha);
    p.FonteValor();
    p.EscreveColunas(t + 2,
                     {{1, c.Texto(parti, QStringLiteral("NM_SOC"))},
                      {60, FormataCpfCnpjImpressao(c.Texto(parti, QStringLiteral("NR_SOC")))}},
                     kDescidaLinha);
    p.EscreveColunas(t + 4,
                     {{16, c.Texto(parti, QStringLiteral("NM_CIDADE"))},
                      {61, c.Texto(parti, QStringLiteral("SG_UF"))},
                      {66, c.Data(parti, QStringLiteral("DT_ALIEN"))}},
                     kDescidaLinha);
    // One line below the frame's bottom at t+5, where the quota table starts.
    p.LinhaAtual = t + 6;

    TTabela& quota = Quotas(c);
    // Bold headings on one line each, since neither heading has a second line.
    TabelaDemonstrativo tabela(c, kUltimaLinhaQuotas,
                               {{1, QStringLiteral("   ESPÉCIE DA PARTICIPAÇÃO")},
                                {60, QStringLiteral("   QUANTIDADE ALIENADA")}},
                               true);
    tabela.Linhas(quota, [&](int l) {
        p.EscreveColunas(l,
                         {{1, NomeEspecie(int(c.Numero(quota, QStringLiteral("CD_ESPECIE"))))},
                          {66, AlinhaDireita(c.Texto(quota, QStringLiteral("QT_ALIEN")), 12)}},
                         kDescidaLinha);
    });
    tabela.Fecha();
    ++p.LinhaAtual;
}

void ImprimeCustoParticipacao(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    ImprimeTituloBloco(p, QStringLiteral("APURAÇÃO DO CUSTO DE AQUISIÇÃO"));
    TTabela& quota = Quotas(c);
    TabelaDemonstrativo tabela(c, kUltimaLinhaQuotas,
                               {{1, QStringLiteral(" Quantidade de quotas/ações alienadas")},
                                {28, QStringLiteral("    Custo médio ponderado/unitário")},
                                {54, QStringLiteral("      Custo total de aquisição - R$")}});
    tabela.Linhas(quota, [&](int l) {
        p.EscreveColunas(l,
                         {{2, AlinhaDireita(c.Texto(quota, QStringLiteral("QT_ALIEN")), kLarguraValorImpresso)},
                          {31, ValorImpresso(FormataValor(c.Numero(quota, QStringLiteral("VR_PONDER")), 4))},
                          {60, ValorImpresso(c.Numero(quota, QStringLiteral("VR_CUSTO")))}},
                         kDescidaLinha);
    });
    tabela.Fecha();
    ++p.LinhaAtual;
}

// Draws the gain frame at the current line without moving LinhaAtual.
void ImprimeGanhoParticipacao(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    const int t = p.LinhaAtual;
    ImprimeQuadroGanho(p, t);
    // The rule at column 40 runs from t+1 to t+7, splitting the sale value on the left from result
    // 1 on the right.
    p.LinhaVertical(40, t + 1, t + 7);
    p.FonteRotulo();
    p.EscreveColunas(t + 2,
                     {{15, QStringLiteral("Valor de alienação - R$")},
                      {50, QStringLiteral("Ganho de capital - Resultado 1 - R$")}});
    p.FonteValor();
    p.EscreveColunas(t + 5,
                     {{14, ValorImpresso(c.Figuras().valorAlienacao)}, {54, ValorImpresso(c.Figuras().ganhoCapital)}});
}
