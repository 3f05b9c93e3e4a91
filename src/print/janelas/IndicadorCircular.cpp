/*
 * Keeps a value clamped to 0..maximum and repaints only when it changes. Painting draws a framed
 * circle and a highlighted wedge whose angle is value / maximum of a full turn.
 */
#include "print/janelas/IndicadorCircular.h"

#include <QPainter>

#include <algorithm>

IndicadorCircular::IndicadorCircular(QWidget* pai) : QWidget(pai)
{
    setAccessibleName(QStringLiteral("Andamento da impressão"));
}

void IndicadorCircular::defineMaximo(int maximo)
{
    // A maximum of at least 1 keeps the division in paintEvent away from zero; the current value
    // is clamped again against the new maximum.
    maximo_ = std::max(1, maximo);
    defineValor(valor_);
}

void IndicadorCircular::defineValor(int valor)
{
    const int novo = std::clamp(valor, 0, maximo_);
    if (novo == valor_)
        return;
    valor_ = novo;
    update();
}

QSize IndicadorCircular::sizeHint() const
{
    const int lado = fontMetrics().height() * 5;
    return {lado, lado};
}

void IndicadorCircular::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int lado = std::min(width(), height()) - 2;
    QRect circulo(0, 0, lado, lado);
    circulo.moveCenter(rect().center());
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(circulo);
    p.setBrush(palette().color(QPalette::Highlight));
    // Qt's angles are sixteenths of a degree, counter-clockwise from 3 o'clock.
    p.drawPie(circulo, 90 * 16, -int(360.0 * 16 * valor_ / maximo_));
}
