/*
 * Draws the emblem in a square centred in the box: two circles, a ring of twenty small stars
 * between them, and one large star in the middle. FiguraEmblema draws the same figure onto a
 * transparent square pixmap.
 */
#include "print/EmblemaImpressao.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A five-pointed star of outer radius `r` around `centro`, one point up.
QPolygonF Estrela(const QPointF& centro, double r)
{
    QPolygonF pontos;
    for (int i = 0; i < 10; ++i) {
        // Even vertices sit on the outer radius and odd ones at 40 percent of it. Starting at -π/2
        // puts vertex 0 straight up, and each step turns 36 degrees.
        const double raio = i % 2 == 0 ? r : r * 0.4;
        const double angulo = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        pontos << centro + QPointF(raio * std::cos(angulo), raio * std::sin(angulo));
    }
    return pontos;
}

}  // namespace

void DesenhaEmblema(QPainter& p, const QRectF& caixa)
{
    const double lado = std::min(caixa.width(), caixa.height());
    if (lado <= 0)
        return;
    QRectF q(0, 0, lado, lado);
    q.moveCenter(caixa.center());
    const QPointF centro = q.center();
    const double r = lado / 2;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The pen width is 1/40 of the side but never below 1; a side of 400 gives 10.
    p.setPen(QPen(Qt::black, std::max(1.0, lado / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centro, r * 0.96, r * 0.96);
    p.drawEllipse(centro, r * 0.70, r * 0.70);
    // A ring of small stars between the two circles.
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    // Twenty stars are placed 18 degrees apart on radius 0.83 r, midway between the circles at
    // 0.96 r and 0.70 r.
    for (int i = 0; i < 20; ++i) {
        const double angulo = i * std::numbers::pi / 10;
        p.drawPolygon(Estrela(centro + QPointF(r * 0.83 * std::cos(angulo), r * 0.83 * std::sin(angulo)), r * 0.08));
    }
    p.drawPolygon(Estrela(centro, r * 0.58));
    p.restore();
}

QPixmap FiguraEmblema(int lado)
{
    QPixmap figura(lado, lado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    DesenhaEmblema(p, QRectF(0, 0, lado, lado));
    return figura;
}
