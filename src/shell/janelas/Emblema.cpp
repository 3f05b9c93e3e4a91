/*
 * Paints the emblem with QPainter into a transparent image. Every coordinate is laid out on a
 * 113-unit square and multiplied by lado / 113. Sizes from 64 pixels show a smaller "Z" above the
 * year. Smaller sizes draw only a large centred "Z" inside a thinner margin.
 */
#include "shell/janelas/Emblema.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The drawing is laid out on a square of this side and scaled.
constexpr double kLadoDesenho = 113;
constexpr int kMenorComAno = 64;

}  // namespace

QImage DesenhaEmblema(int lado)
{
    QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double escala = lado / kLadoDesenho;
    const bool comAno = lado >= kMenorComAno;
    // The ring is at least one pixel wide, however small the icon.
    const double borda = std::max(1.0, 4 * escala);
    // Small icons keep only half the ring's width as margin: the pen straddles the outline, so its
    // outer edge just reaches the image edge. For lado 32 the scale is 0.283, the ring 1.13 pixels
    // and the margin 0.57.
    const double margem = comAno ? 8 * escala : borda / 2;
    const QPointF centro(lado / 2.0, lado / 2.0);
    QRadialGradient fundo(centro, lado / 2.0);
    fundo.setColorAt(0, QColor(60, 120, 200));
    fundo.setColorAt(1, QColor(10, 40, 110));
    p.setPen(QPen(kAmareloEmblema, borda));
    p.setBrush(fundo);
    p.drawEllipse(centro, lado / 2.0 - margem, lado / 2.0 - margem);

    QFont f = p.font();
    f.setBold(true);
    // For lado 32 the font of the lone "Z" is round(70 × 0.283) = 20 pixels.
    f.setPixelSize(std::max(1, int(std::lround((comAno ? 42 : 70) * escala))));
    p.setFont(f);
    p.setPen(Qt::white);
    if (!comAno) {
        p.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("Z"));
        return imagem;
    }
    // In layout units the "Z" sits in the band 10..62 and the year in 70..90.
    p.drawText(QRectF(0, 10 * escala, lado, 52 * escala), Qt::AlignCenter, QStringLiteral("Z"));
    f.setPixelSize(std::max(1, int(std::lround(15 * escala))));
    p.setFont(f);
    p.setPen(kAmareloEmblema);
    p.drawText(QRectF(0, 70 * escala, lado, 20 * escala), Qt::AlignCenter, QStringLiteral("2010"));
    return imagem;
}
