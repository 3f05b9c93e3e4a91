/*
 * Keeps references to the page and to the loaded item's state, and passes reads of tables, figures
 * and page flags on to them. TabelaDemonstrativo draws framed tables through the context and calls
 * its QuebraPagina when a row would overflow. LinhaAtual lives on the page and is shared by the
 * context, the tables and every block: breaks reset it, tables read and advance it, and a table's
 * constructor starts drawing wherever it stands.
 */
#include "print/ContextoDemonstrativo.h"

#include "editors/EstadoItem.h"
#include "editors/TControlaNotebookMenu.h"
#include "engine/LeituraCampos.h"
#include "print/TPaginaImpressao.h"
#include "print/TTelaImpressao.h"
#include "shell/Datas.h"
#include "store/Tabela.h"

#include <algorithm>

namespace {

// The first line below the page head, where each new page's content begins.
constexpr int kLinhaSecao = 5;

}  // namespace

ContextoDemonstrativo::ContextoDemonstrativo(TPaginaImpressao& pagina, EstadoItem& estado, const QString& titulo)
    : pagina_(pagina), estado_(estado), titulo_(titulo)
{ }

int ContextoDemonstrativo::Tipo() const { return estado_.Tipo(); }

// Returns a reference into the page, so assigning through it moves the page's own current line.
int& ContextoDemonstrativo::LinhaAtual() const { return pagina_.LinhaAtual; }

bool ContextoDemonstrativo::FichaHabilitada(int pagina) const
{
    // False when the state has no page-flag object, as well as when that page is not enabled.
    return estado_.Fichas() && estado_.Fichas()->FichaHabilitada(pagina);
}

const FigurasItem& ContextoDemonstrativo::Figuras() const { return estado_.Figuras(); }

TTabela& ContextoDemonstrativo::Tabela(const QString& nomeObjeto) const { return estado_.Tabela(nomeObjeto); }

TTabela& ContextoDemonstrativo::TabelaItem() const { return estado_.TabelaItem(); }

QString ContextoDemonstrativo::Texto(TTabela& tabela, const QString& campo) const { return LeTexto(tabela, campo); }

QString ContextoDemonstrativo::Data(TTabela& tabela, const QString& campo) const
{
    return FormataData(LeData(tabela, campo));
}

double ContextoDemonstrativo::Numero(TTabela& tabela, const QString& campo) const { return LeNumero(tabela, campo); }

QString ContextoDemonstrativo::TituloSecao() const
{
    // Kind 3 gets section II; every other kind gets section I.
    return Tipo() == 3 ? QStringLiteral("II - ALIENAÇÃO DE PARTICIPAÇÃO SOCIETÁRIA FORA DA BOLSA DE VALORES "
                                        "(Valores em Reais)")
                       : QStringLiteral("I - ALIENAÇÃO DE BEM OU DIREITO, EXCETO PARTICIPAÇÃO SOCIETÁRIA "
                                        "(Valores em Reais)");
}

void ContextoDemonstrativo::EscreveTituloSecao(int linha)
{
    pagina_.FonteTitulo();
    pagina_.Escreve(0, linha, TituloSecao());
}

// The foot is written on the old page before the new page and its head are started.
void ContextoDemonstrativo::ComecaPagina()
{
    pagina_.Rodape();
    pagina_.NovaPagina();
    pagina_.Cabecalho(titulo_);
    LinhaAtual() = kLinhaSecao;
}

void ContextoDemonstrativo::QuebraPagina()
{
    ComecaPagina();
    EscreveTituloSecao(kLinhaSecao);
    LinhaAtual() = kLinhaSecao + 2;
}

void ContextoDemonstrativo::QuebraSecao()
{
    ComecaPagina();
    // Only real estate repeats the item's TX_BEM and the section title. The other kinds get no
    // section title here, and LinhaAtual stays at 5.
    if (Tipo() != 1)
        return;
    pagina_.FonteTitulo();
    pagina_.Escreve(0, kLinhaSecao,
                    QStringLiteral("IDENTIFICAÇÃO DO BEM OU DIREITO: ") +
                        Texto(TabelaItem(), QStringLiteral("TX_BEM")));
    EscreveTituloSecao(kLinhaSecao + 1);
    LinhaAtual() = kLinhaSecao + 3;
}

TabelaDemonstrativo::TabelaDemonstrativo(ContextoDemonstrativo& contexto, int ultimaLinha,
                                         QList<TextoColuna> cabecalhos, bool negrito)
    : contexto_(contexto), ultimaLinha_(ultimaLinha), cabecalhos_(std::move(cabecalhos)), negrito_(negrito)
{
    // Headings are drawn on construction, so the object must be created with LinhaAtual at the
    // table's first line.
    Abre();
}

void TabelaDemonstrativo::Abre()
{
    TPaginaImpressao& p = contexto_.Pagina();
    // The frame's top edge is the first heading line, so the frame encloses the headings too.
    inicio_ = p.LinhaAtual;
    p.FonteRotulo(negrito_);
    p.EscreveColunas(p.LinhaAtual, cabecalhos_, kDescidaLinha);
    const bool duasLinhas =
        std::any_of(cabecalhos_.cbegin(), cabecalhos_.cend(), [](const TextoColuna& t) { return !t.linha2.isEmpty(); });
    // Two heading lines when any heading has a second line, otherwise one; the rule under the
    // headings goes on the next line.
    p.LinhaAtual += duasLinhas ? 2 : 1;
    p.LinhaHorizontal(0, TTelaImpressao::kColunasGrade, p.LinhaAtual);
}

void TabelaDemonstrativo::Linhas(TTabela& dados, const std::function<void(int linha)>& escreve)
{
    // An empty table writes no rows, leaving only the headings and the rule below them.
    for (dados.primeiro(); !dados.fim(); dados.proximo()) {
        // The line is taken before the font is set, because a break redraws the headings in the
        // label font. Setting the values' font afterwards keeps the row's text in the right font.
        const int linha = ProximaLinha();
        contexto_.Pagina().FonteValor();
        escreve(linha);
    }
}

int TabelaDemonstrativo::ProximaLinha()
{
    int& linha = contexto_.LinhaAtual();
    if (linha > ultimaLinha_) {
        Fecha();
        contexto_.QuebraPagina();
        Abre();
    }
    // Post-increment returns the row's line and leaves LinhaAtual one past it.
    return linha++;
}

void TabelaDemonstrativo::Fecha()
{
    // The bottom edge is at LinhaAtual, one line past the last row, so it draws the rule under
    // that row.
    contexto_.Pagina().Quadro(0, inicio_, TTelaImpressao::kColunasGrade, contexto_.LinhaAtual());
}
