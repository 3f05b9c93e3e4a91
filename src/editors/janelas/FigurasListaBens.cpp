/*
 * Paints the asset-kind pictures and the delete icon with QPainter. Each figure function draws on
 * a fixed 48-unit grid. desenha gives it a transparent square pixmap of the requested side, scales
 * the grid to fit and sets the shared outline pen, so one drawing serves every size.
 */
#include "editors/janelas/FigurasListaBens.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kGrade = 48;  // the drawings are made on a 48 x 48 grid
const QColor kContorno(50, 50, 50);

void casa(QPainter& p)
{
    // Roof triangle first, then the wall, door and two windows, each filled over the shapes before
    // it.
    p.setBrush(QColor(180, 60, 40));
    p.drawPolygon(QPolygonF({QPointF(4, 24), QPointF(24, 6), QPointF(44, 24)}));
    p.setBrush(QColor(240, 225, 190));
    p.drawRect(QRectF(9, 24, 30, 19));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(20, 30, 8, 13));
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(QRectF(12, 28, 6, 6));
    p.drawRect(QRectF(30, 28, 6, 6));
}

void carro(QPainter& p)
{
    // Closed outline of the body; the two windows and two wheels are drawn on top of it.
    QPainterPath corpo;
    corpo.moveTo(3, 33);
    corpo.lineTo(3, 25);
    corpo.lineTo(12, 24);
    corpo.lineTo(17, 15);
    corpo.lineTo(33, 15);
    corpo.lineTo(39, 24);
    corpo.lineTo(45, 26);
    corpo.lineTo(45, 33);
    corpo.closeSubpath();
    p.setBrush(QColor(30, 90, 180));
    p.drawPath(corpo);
    p.setBrush(QColor(190, 225, 250));
    p.drawPolygon(QPolygonF({QPointF(15, 24), QPointF(19, 18), QPointF(24, 18), QPointF(24, 24)}));
    p.drawPolygon(QPolygonF({QPointF(27, 24), QPointF(27, 18), QPointF(32, 18), QPointF(36, 24)}));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(13, 34), 5, 5);
    p.drawEllipse(QPointF(36, 34), 5, 5);
}

void empresa(QPainter& p)
{
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(6, 12, 18, 31));
    p.setBrush(QColor(170, 175, 190));
    p.drawRect(QRectF(24, 20, 18, 23));
    p.setBrush(QColor(250, 220, 120));
    // Window grid on the taller block: 4 rows by 2 columns, 8 units apart across and 6 down; the
    // next loop puts 3 rows on the shorter block.
    for (int linha = 0; linha < 4; ++linha)
        for (int coluna = 0; coluna < 2; ++coluna)
            p.drawRect(QRectF(9 + coluna * 8, 16 + linha * 6, 4, 3));
    for (int linha = 0; linha < 3; ++linha)
        for (int coluna = 0; coluna < 2; ++coluna)
            p.drawRect(QRectF(27 + coluna * 8, 24 + linha * 6, 4, 3));
    p.setBrush(QColor(30, 140, 60));
    p.drawEllipse(QPointF(36, 10), 7, 7);
    // A white pen for the slash and the two dots on the round badge; it lasts only for this
    // pixmap's painter.
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(33, 13), QPointF(39, 7));
    p.drawEllipse(QPointF(33.5, 7.5), 1.2, 1.2);
    p.drawEllipse(QPointF(38.5, 12.5), 1.2, 1.2);
}

QPixmap desenha(int lado, void (*figura)(QPainter&))
{
    QPixmap pixmap(lado, lado);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A side of 24 scales by 0.5, so grid point (44, 24) lands at (22, 12).
    p.scale(lado / double(kGrade), lado / double(kGrade));
    p.setPen(QPen(kContorno, 1.2));
    figura(p);
    return pixmap;
}

void eliminar(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 4, 26, 36));
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    for (int y = 12; y <= 32; y += 6)
        p.drawLine(QPointF(12, y), QPointF(30, y));
    p.setPen(QPen(QColor(190, 40, 40), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 22), QPointF(42, 42));
    p.drawLine(QPointF(42, 22), QPointF(22, 42));
}

}  // namespace

QPixmap FiguraTipoBem(int tipo, int lado)
{
    switch (tipo) {
    case 0: return desenha(lado, casa);
    case 1: return desenha(lado, carro);
    // Any kind other than 0 or 1, negative values included, gets the company drawing.
    default: return desenha(lado, empresa);
    }
}

QIcon IconeEliminar()
{
    QIcon icone;
    // Several sizes let the icon pick a drawn pixmap close to each requested size.
    for (int lado : {16, 24, 32, 48})
        icone.addPixmap(desenha(lado, eliminar));
    return icone;
}
