/*
 * Maps grid columns and lines to device coordinates, using the surface's column width and line
 * height, and scales pixel nudges by the surface resolution. It draws texts, frames, rules and the
 * page head and foot through the TTelaImpressao it wraps. The page number comes from the surface.
 */
#include "print/TPaginaImpressao.h"

#include "print/FormatosImpressao.h"
#include "print/TTelaImpressao.h"

#include <cmath>

namespace {

// Grid positions of the head's right-hand labels and of the page number at the foot.
constexpr int kColunaAno = 57;
constexpr int kColunaRodape = 36;
constexpr int kLinhaRodape = 64;
// The resolution the pixel offsets of the layout are given in.
constexpr double kResolucaoReferencia = 300.0;

}  // namespace

TPaginaImpressao::TPaginaImpressao(TTelaImpressao& tela, const QString& nome, const QString& cpf)
    : tela_(tela), nome_(nome), cpf_(cpf)
{ }

int TPaginaImpressao::X(int coluna) const
{
    // Any column at or past the grid's count maps to the full page width, so frames and rules can
    // close on the right edge.
    return coluna >= TTelaImpressao::kColunasGrade ? Largura() : coluna * tela_.larguraColuna();
}

int TPaginaImpressao::Y(int linha) const { return linha * tela_.alturaLinhaGrade(); }

int TPaginaImpressao::Px(int pixels) const
{
    // For example, a 10 px nudge becomes 20 device pixels on a 600 ppi surface and stays 10 at 300
    // ppi, rounded to the nearest pixel.
    return int(std::lround(pixels * tela_.resolucao() / kResolucaoReferencia));
}

int TPaginaImpressao::Largura() const { return tela_.largura(); }

int TPaginaImpressao::Altura() const { return tela_.altura(); }

void TPaginaImpressao::FonteArial(int pontos, bool negrito)
{
    tela_.defineFonte({QStringLiteral("Arial"), pontos, negrito, false});
}

void TPaginaImpressao::FonteTitulo() { FonteArial(9, true); }

void TPaginaImpressao::FonteRotulo(bool negrito) { FonteArial(8, negrito); }

void TPaginaImpressao::FonteValor() { tela_.defineFonte({QStringLiteral("Courier New"), 8, false, false}); }

void TPaginaImpressao::Escreve(int coluna, int linha, const QString& texto, int dxPixels, int dyPixels)
{
    tela_.escreve(X(coluna) + Px(dxPixels), Y(linha) + Px(dyPixels), texto);
}

void TPaginaImpressao::EscreveColunas(int linha, const QList<TextoColuna>& textos, int dyPixels)
{
    for (const TextoColuna& t : textos) {
        Escreve(t.coluna, linha, t.linha1, 0, dyPixels);
        // A second line is drawn only when it is given, on the next grid line at the same column
        // and nudge.
        if (!t.linha2.isEmpty())
            Escreve(t.coluna, linha + 1, t.linha2, 0, dyPixels);
    }
}

void TPaginaImpressao::Quadro(int coluna1, int linha1, int coluna2, int linha2)
{
    // Width and height are the differences of the mapped corners, so a right column past the grid
    // stretches the frame to the page edge.
    tela_.retangulo(X(coluna1), Y(linha1), X(coluna2) - X(coluna1), Y(linha2) - Y(linha1));
}

void TPaginaImpressao::LinhaHorizontal(int coluna1, int coluna2, int linha)
{
    tela_.traco(X(coluna1), Y(linha), X(coluna2), Y(linha));
}

void TPaginaImpressao::LinhaVertical(int coluna, int linha1, int linha2)
{
    tela_.traco(X(coluna), Y(linha1), X(coluna), Y(linha2));
}

void TPaginaImpressao::Cabecalho(const QString& titulo)
{
    // The callback runs before anything of the new head is drawn.
    if (aoIniciarPagina)
        aoIniciarPagina();
    const auto fonte = tela_.fonte();
    const int topo = Y(1) - Px(10);
    tela_.retangulo(0, topo, Largura(), Y(4) - topo);
    FonteTitulo();
    Escreve(1, 1, QStringLiteral("NOME: ") + nome_);
    Escreve(1, 2, QStringLiteral("CPF: ") + FormataCpfCnpjImpressao(cpf_));
    Escreve(1, 3, titulo);
    FonteRotulo(true);
    Escreve(kColunaAno, 1, QStringLiteral("ZELT"));
    Escreve(kColunaAno, 2, QStringLiteral("ANO-CALENDÁRIO 2010"));
    tela_.defineFonte(fonte);
}

void TPaginaImpressao::Rodape()
{
    FonteValor();
    // The value font stays in use after the foot; unlike the head, the foot does not restore the
    // previous font.
    Escreve(kColunaRodape, kLinhaRodape, QStringLiteral("Página ") + QString::number(Pagina()));
}

void TPaginaImpressao::NovaPagina() { tela_.novaPagina(); }

int TPaginaImpressao::Pagina() const { return tela_.pagina(); }
