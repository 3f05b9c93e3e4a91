#pragma once
// The surface every printed page is drawn on: the report of pending
// issues, the statement pages and the DARF slip all draw through it, so the
// same drawing goes to a printer, a PDF file, a print preview or, in the
// tests, to a recording that can be read back.
//
// Coordinates are device pixels of the printable area, (0, 0) at its top
// left; a text is placed by the top of its line. The pages of the program
// are laid out on a grid of 80 columns by 65 lines of the page.
#include <QString>

struct FonteImpressao {
    QString familia = QStringLiteral("Arial");
    int pontos = 9;
    bool negrito = false;
    bool italico = false;

    bool operator==(const FonteImpressao&) const = default;
};

class TTelaImpressao {
public:
    static constexpr int kColunasGrade = 80;
    static constexpr int kLinhasGrade = 65;

    virtual ~TTelaImpressao() = default;

    virtual int largura() const = 0;    // printable width
    virtual int altura() const = 0;     // printable height
    virtual int resolucao() const = 0;  // pixels per inch

    virtual void defineFonte(const FonteImpressao& fonte) = 0;
    virtual FonteImpressao fonte() const = 0;
    virtual int alturaTexto() const = 0;  // height of a line in the current font
    virtual int larguraTexto(const QString& texto) const = 0;

    virtual void escreve(int x, int y, const QString& texto) = 0;
    virtual void traco(int x1, int y1, int x2, int y2) = 0;
    virtual void retangulo(int x, int y, int largura, int altura) = 0;
    // Width of the strokes and frames that follow, in device pixels (0: the
    // surface's own thin line).
    virtual void definePena(int largura) = 0;
    virtual int pena() const = 0;
    // The program's emblem stretched into the box.
    virtual void emblema(int x, int y, int largura, int altura) = 0;
    // Ends the page and starts the next one.
    virtual void novaPagina() = 0;
    virtual int pagina() const = 0;  // from 1

    // The text ending at `direita`.
    void escreveAlinhadoDireita(int direita, int y, const QString& texto);
    // The same font in bold or not.
    void defineNegrito(bool negrito);

    // The page grid: column width and line height, each rounded.
    int larguraColuna() const;
    int alturaLinhaGrade() const;
    // A text at a grid cell (column and line from 0).
    void escreveNaGrade(int coluna, int linha, const QString& texto);
};
