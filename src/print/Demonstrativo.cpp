/*
 * Prints one asset item's statement down a page, using LinhaAtual as the cursor. It writes the
 * head and the acquirer box, then, by the item's kind, either the participation blocks or the
 * identification, monthly breakdown, gain and reduction blocks, then the term, tax and transport
 * blocks. A section break comes wherever the cursor has passed a limit. Most blocks read through
 * ContextoDemonstrativo and leave the cursor below what they drew. The transport block reads the
 * engine's collection for the item's kind instead.
 */
#include "print/Demonstrativo.h"

#include "editors/EstadoItem.h"
#include "editors/FigurasItem.h"
#include "engine/Bens.h"
#include "print/BlocosDemonstrativo.h"
#include "print/ContextoDemonstrativo.h"
#include "print/FormatosImpressao.h"
#include "print/TPaginaImpressao.h"
#include "print/TTelaImpressao.h"

namespace {

// Pages of the editors that decide blocks.
constexpr int kFichaApuracaoBem = 1;
// Participation and reduction both use index 2 because only kind 3 asks for the participation page
// and only kind 1 asks for the reduction page.
constexpr int kFichaApuracaoParticipacao = 2;
constexpr int kFichaReducao = 2;

constexpr int kLinhaSecao = 5;
constexpr int kLinhaAdquirente = 7;
constexpr int kQuebraAntesDoPrazo = 40;
constexpr int kQuebraAntesDosTransportes = 55;

void ImprimeAdquirente(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    TTabela& item = c.TabelaItem();
    const int l = kLinhaAdquirente;
    p.FonteTitulo();
    p.Escreve(0, l, QStringLiteral("IDENTIFICAÇÃO DO ADQUIRENTE"));
    p.Quadro(0, l + 1, 80, l + 3);
    p.LinhaVertical(19, l + 1, l + 3);
    p.FonteRotulo();
    p.EscreveColunas(l + 1, {{1, QStringLiteral("CPF/CNPJ DO ADQUIRENTE")}, {20, QStringLiteral("NOME DO ADQUIRENTE")}},
                     15);
    // The values sit higher than their labels: a name's descenders would
    // run into the foot of the box.
    p.FonteValor();
    p.EscreveColunas(l + 2,
                     {{1, FormataCpfCnpjImpressao(c.Texto(item, QStringLiteral("NR_ADQUIR")))},
                      {20, c.Texto(item, QStringLiteral("NM_ADQUIR"))}},
                     kDescidaLinha);
    p.LinhaAtual = l + 5;
}

void ImprimeIdentificacao(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    TTabela& item = c.TabelaItem();
    TTabela& apura = c.Tabela(QStringLiteral("TbGc_apura"));
    const int t = p.LinhaAtual;
    p.FonteTitulo();
    p.Escreve(0, t, QStringLiteral("IDENTIFICAÇÃO DO BEM OU DIREITO"));
    p.FonteRotulo();
    p.Tela().escreve(p.Px(10), p.Y(t + 1), QStringLiteral("ESPECIFICAÇÃO DO BEM OU DIREITO E CONDIÇÕES DE ALIENAÇÃO"));
    p.Quadro(0, t + 2, 80, t + 10);
    p.LinhaHorizontal(0, 80, t + 7);
    p.LinhaVertical(26, t + 7, t + 10);
    p.LinhaVertical(52, t + 7, t + 10);
    p.EscreveColunas(t + 7,
                     {{8, QStringLiteral("DATA DE AQUISIÇÃO")},
                      {33, QStringLiteral("DATA DE ALIENAÇÃO")},
                      {58, QStringLiteral("NATUREZA DA OPERAÇÃO")}},
                     10);

    p.FonteValor();
    const QString bem = c.Texto(item, QStringLiteral("TX_BEM"));
    // The specification gets two lines, characters 0 to 109 and 110 to 161. Anything past 162
    // characters is not printed.
    p.Escreve(1, t + 3, bem.left(110));
    p.Escreve(1, t + 4, bem.mid(110, 52));
    // Only kind 1, the kind whose collection is Imoveis, fills the address lines t + 5 and t + 6.
    if (c.Tipo() == 1) {
        const auto campo = [&](const char* nome) { return c.Texto(item, QString::fromLatin1(nome)); };
        p.EscreveColunas(t + 5,
                         {{1, campo("NM_LOGRA")},
                          {35, campo("NR_NUMERO")},
                          {40, campo("NM_COMPLEM")},
                          {60, campo("NM_BAIRRO")}});
        p.EscreveColunas(t + 6, {{1, campo("NM_MUNICIP")}, {40, campo("NR_CEP")}, {50, campo("SG_UF")}});
    }
    p.Escreve(10, t + 9, c.Data(apura, QStringLiteral("DT_AQUIS")));
    p.Escreve(35, t + 9, c.Data(apura, QStringLiteral("DT_ALIEN")));
    const QString operacao = c.Texto(item, QStringLiteral("TX_OPER"));
    // "Venda" and "Doação" start at column 63; any other operation starts at 58.
    const bool curta = operacao == QLatin1String("Venda") || operacao == QStringLiteral("Doação");
    p.Escreve(curta ? 63 : 58, t + 9, operacao);
    p.LinhaAtual = t + 11;
}

void ImprimeGanho(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    const int t = p.LinhaAtual;
    // Draws from LinhaAtual without moving it; ImprimeDemonstrativo adds 8 after the call.
    ImprimeQuadroGanho(p, t);
    p.LinhaVertical(27, t + 1, t + 7);
    p.LinhaVertical(54, t + 1, t + 7);
    p.FonteRotulo();
    p.EscreveColunas(t + 2,
                     {{9, QStringLiteral("Valor de alienação - R$")},
                      {36, QStringLiteral("Custo de aquisição - R$")},
                      {59, QStringLiteral("Ganho de capital - Resultado 1 - R$")}});

    // An exchange shows its cost as the editor computes it (the torna and
    // the cost); any other sale the cost paid.
    const bool permuta = c.Tipo() == 1 &&
        c.Texto(c.TabelaItem(), QStringLiteral("TX_OPER")).toUpper().contains(QLatin1String("PERMUTA"));
    const FigurasItem& f = c.Figuras();
    // toUpper makes the test ignore case, so an operation containing "permuta" in any case takes
    // custoTorna.
    const double custo =
        permuta ? f.custoTorna : c.Numero(c.Tabela(QStringLiteral("TbGc_apura")), QStringLiteral("VR_PAGO"));
    p.FonteValor();
    p.EscreveColunas(t + 5,
                     {{9, ValorImpresso(f.valorAlienacao)},
                      {36, ValorImpresso(custo)},
                      {61, ValorImpresso(f.ganhoCapital)}});
}

TBens* ColecaoDoTipo(int tipo)
{
    switch (tipo) {
    // Any kind other than 1 or 2 uses Participacoes. The pointers are read only after CriaBens has
    // run for the item's CPF.
    case 1: return Imoveis.get();
    case 2: return Moveis.get();
    default: return Participacoes.get();
    }
}

void ImprimeTransportes(ContextoDemonstrativo& c)
{
    TPaginaImpressao& p = c.Pagina();
    EstadoItem& e = c.Estado();
    // The collections are created for this CPF before ColecaoDoTipo reads them, and the item
    // number is then turned into that collection's index.
    CriaBens(e.ObtemCpf());
    const TBens* colecao = ColecaoDoTipo(e.Tipo());
    const int indice = TBens::IndiceItem(e.ObtemNrItem());
    const int l = p.LinhaAtual;
    // The title is on l, and the box runs from l + 1 to l + 5 with a rule at l + 3. The labels go
    // on l + 1 above the rule and the values on l + 3 below it.
    ImprimeQuadroTitulado(p, l, QStringLiteral("TRANSPORTES PARA A DECLARAÇÃO DE AJUSTE ANUAL - R$"), 4, 3);
    p.LinhaVertical(34, l + 1, l + 5);
    p.LinhaVertical(61, l + 1, l + 5);
    p.FonteRotulo();
    p.EscreveColunas(l + 1,
                     {{1, QStringLiteral("Rendimento sujeito à tributação exclusiva/definitiva")},
                      {35, QStringLiteral("Rendimento isento e não-tributável")},
                      {62, QStringLiteral("Total do imposto pago")}},
                     15);
    p.FonteValor();
    p.EscreveColunas(l + 3,
                     {{19, ValorImpresso(colecao->ObtemTributavelItem(indice))},
                      {45, ValorImpresso(colecao->ObtemIsentoItem(indice))},
                      {67, ValorImpresso(colecao->ObtemImpostoPagoItem(indice))}},
                     15);
    p.LinhaAtual = l + 6;
}

}  // namespace

void ImprimeQuadroTitulado(TPaginaImpressao& p, int t, const QString& titulo, int linhas, int divisao)
{
    p.FonteTitulo();
    p.Escreve(0, t, titulo);
    // Example: ImprimeQuadroGanho's 6 lines and division 4 give a box from t + 1 to t + 7, with
    // its rule at t + 4.
    p.Quadro(0, t + 1, 80, t + 1 + linhas);
    p.LinhaHorizontal(0, 80, t + divisao);
}

void ImprimeTituloBloco(TPaginaImpressao& p, const QString& titulo)
{
    p.FonteTitulo();
    p.Escreve(0, p.LinhaAtual, titulo);
    // Moves the cursor one line so that the block's box can start right below its title.
    ++p.LinhaAtual;
}

void ImprimeQuadroGanho(TPaginaImpressao& p, int t)
{
    ImprimeQuadroTitulado(p, t, QStringLiteral("APURAÇÃO DO GANHO DE CAPITAL"), 6, 4);
}

void ImprimeDemonstrativo(TPaginaImpressao& pagina, EstadoItem& estado, const QString& titulo)
{
    ContextoDemonstrativo c(pagina, estado, titulo);
    pagina.Cabecalho(titulo);
    pagina.LinhaAtual = kLinhaSecao;
    c.EscreveTituloSecao(kLinhaSecao);
    ImprimeAdquirente(c);

    // Kind 3 gets the participation blocks. The other kinds get identification and gain, plus
    // breakdown and reduction for kind 1.
    if (c.Tipo() == 3) {
        ImprimeParticipacao(c);
        ImprimeCustoParticipacao(c);
        if (c.FichaHabilitada(kFichaApuracaoParticipacao)) {
            ImprimeGanhoParticipacao(c);
            pagina.LinhaAtual += 8;
        }
    } else {
        ImprimeIdentificacao(c);
        if (c.Tipo() == 1 && c.Texto(c.TabelaItem(), QStringLiteral("IN_REFORMA")) == QLatin1String("S"))
            ImprimeDesdobramentoMensal(c);
        if (c.FichaHabilitada(kFichaApuracaoBem)) {
            ImprimeGanho(c);
            // Moves past the title and the 7-line box drawn at the cursor, so t + 8 is the line
            // just below the box.
            pagina.LinhaAtual += 8;
        }
        if (c.Tipo() == 1 && c.FichaHabilitada(kFichaReducao))
            ImprimeReducao(c);
    }

    // The limits are tested after the kind's blocks, whose height varies with the item;
    // QuebraSecao is called only once the cursor has passed a limit.
    if (pagina.LinhaAtual > kQuebraAntesDoPrazo)
        c.QuebraSecao();
    ImprimePrazo(c);
    ImprimeImposto(c);
    if (pagina.LinhaAtual > kQuebraAntesDosTransportes)
        c.QuebraSecao();
    ImprimeTransportes(c);
    pagina.Rodape();
}
