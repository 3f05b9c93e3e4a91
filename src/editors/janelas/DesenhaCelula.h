#pragma once
// The painting of one cell of the program's grids: titles in white bold on
// blue, fixed and read-only cells in the button face with a raised border,
// the selected cell in the highlight colours, the others on the window
// background.
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;

enum class TipoCelula { Titulo = 0, Fixa = 1, Selecionada = 2, Normal = 3 };

enum class FormatoCelula {
    Esquerda,  // `margem` pixels from the left, `deslocamento` from the top
    Direita,   // 3 pixels from the right edge, `deslocamento` from the top
    Centrada,  // centred and word-wrapped, vertically centred for `linhas` lines
};

// The painter's font is used as it is, made bold for a title.
void DesenhaCelula(QPainter& tela, const QRect& retangulo, int margem, int linhas, TipoCelula tipo,
                   FormatoCelula formato, const QString& texto, int deslocamento, const QPalette& paleta);

// The raised border of title and fixed cells: light on the left and top,
// shadow on the bottom and right.
void DesenhaBordaElevada(QPainter& tela, const QRect& retangulo, const QPalette& paleta);

// The blue of the title cells.
QColor CorTitulo();
