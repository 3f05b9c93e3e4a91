#pragma once
// A page of the statements, the consolidation or the DARF as the program
// lays them out: a grid of 80 columns by 65 lines of the printable area,
// the three fonts (titles, labels, values), the page head and foot, and
// the current line (LinhaAtual) the blocks advance.
//
// Offsets written in pixels ("+10 px") are pixels of a 300 ppi printer and
// are scaled to the surface, so a page looks the same on any device.
#include <QList>
#include <QString>
#include <functional>

class TTelaImpressao;

// A text of a column of a block (a heading or label), with an optional
// second line below it.
struct TextoColuna {
    int coluna;
    QString linha1;
    QString linha2 = {};
};

class TPaginaImpressao {
public:
    // `nome` and `cpf` (eleven digits) are the taxpayer's, for the head.
    TPaginaImpressao(TTelaImpressao& tela, const QString& nome, const QString& cpf);

    TTelaImpressao& Tela() const { return tela_; }
    QString Nome() const { return nome_; }
    QString Cpf() const { return cpf_; }

    int LinhaAtual = 1;

    // Device coordinates of a column, a line and a pixel offset.
    int X(int coluna) const;
    int Y(int linha) const;
    int Px(int pixels) const;
    int Largura() const;  // the page width
    int Altura() const;   // the page height

    // Fonts: titles Arial 9 bold, labels Arial 8 (bold when asked), values
    // Courier New 8; any other Arial size for the DARF.
    void FonteTitulo();
    void FonteRotulo(bool negrito = false);
    void FonteValor();
    void FonteArial(int pontos, bool negrito);

    // A text at a column and line, nudged by pixels.
    void Escreve(int coluna, int linha, const QString& texto, int dxPixels = 0, int dyPixels = 0);
    // Texts at their columns on a line (second lines on the next), in the
    // font in use.
    void EscreveColunas(int linha, const QList<TextoColuna>& textos, int dyPixels = 0);
    // A frame from (coluna1, linha1) to (coluna2, linha2); a column of 80
    // or more reaches the page edge.
    void Quadro(int coluna1, int linha1, int coluna2, int linha2);
    void LinhaHorizontal(int coluna1, int coluna2, int linha);
    void LinhaVertical(int coluna, int linha1, int linha2);

    // The page head (`cabec`): frame, taxpayer, title, year; the font in
    // use before it is put back.
    void Cabecalho(const QString& titulo);
    // "Página N" at the foot.
    void Rodape();
    // Ends the page and starts the next, with nothing on it yet.
    void NovaPagina();
    int Pagina() const;

    // Told whenever a page head is drawn (the progress display starts over).
    std::function<void()> aoIniciarPagina;

private:
    TTelaImpressao& tela_;
    QString nome_;
    QString cpf_;
};
