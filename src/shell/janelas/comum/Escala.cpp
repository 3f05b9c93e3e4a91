/*
 * Converts a size designed at 96 dpi to the widget's logical DPI: 10 pixels at 144 dpi become 15.
 */
#include "shell/janelas/comum/Escala.h"

#include <QWidget>

#include <cmath>

int Escala(const QWidget* w, int pixels) { return int(std::lround(pixels * w->logicalDpiX() / 96.0)); }
