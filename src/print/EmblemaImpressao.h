#pragma once
// The emblem printed in the upper left box of every DARF copy and shown by
// the print dialog, drawn by the program.
#include <QPixmap>

class QPainter;
class QRectF;

// The emblem in black, as large as fits in the box, centred.
void DesenhaEmblema(QPainter& pintor, const QRectF& caixa);

// The emblem on a transparent square picture.
QPixmap FiguraEmblema(int lado);
