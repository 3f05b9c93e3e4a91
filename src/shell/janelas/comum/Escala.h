#pragma once
// Sizes of the design (made at 96 dots per inch) on the widget's screen.
class QWidget;

int Escala(const QWidget* w, int pixels);
