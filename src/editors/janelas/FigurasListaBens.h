#pragma once
// The pictures of the asset list window, drawn by the program: one per
// kind of asset, and the delete button's glyph.
#include <QIcon>
#include <QPixmap>

// 0 real estate (a house), 1 movable goods (a car), 2 participations (a
// company building).
QPixmap FiguraTipoBem(int tipo, int lado);

QIcon IconeEliminar();
