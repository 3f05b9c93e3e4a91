/*
 * Draws each tool bar picture with QPainter on a transparent 32-pixel square, in that square's own
 * coordinates. DesenhaFerramenta sets up the image and a 1.2-pixel dark outline pen, then desenha
 * picks the shapes for the icon, building them from the shared pieces folha, pasta, disquete and
 * seta. NomeIcone gives the name stem for each picture, so its switch and desenha's must cover the
 * same enum values.
 */
#include "shell/janelas/comum/DesenhosFerramentas.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kContorno(40, 40, 40);
const QColor kPapel(255, 255, 255);
const QColor kPasta(230, 180, 60);
const QColor kAzul(30, 90, 180);
const QColor kVerde(30, 140, 60);
const QColor kVermelho(190, 40, 40);

void folha(QPainter& p, const QRectF& r)
{
    QPainterPath c;
    // The folded corner is 30% of the sheet's width: an 18-wide sheet folds 5.4 pixels down and
    // 5.4 across.
    const qreal dobra = r.width() * 0.3;
    c.moveTo(r.topLeft());
    c.lineTo(r.right() - dobra, r.top());
    c.lineTo(r.right(), r.top() + dobra);
    c.lineTo(r.bottomRight());
    c.lineTo(r.bottomLeft());
    c.closeSubpath();
    p.setBrush(kPapel);
    p.drawPath(c);
    // These two lines draw the crease, which closes the cut corner into a small triangle.
    p.drawLine(QPointF(r.right() - dobra, r.top()), QPointF(r.right() - dobra, r.top() + dobra));
    p.drawLine(QPointF(r.right() - dobra, r.top() + dobra), QPointF(r.right(), r.top() + dobra));
}

// Fixed coordinates in the 32-pixel square. The darker back and its tab are drawn first, so the
// front covers their lower part. An open folder's front is a slanted quadrilateral that reaches
// x=30, past the back's right edge at 27.
void pasta(QPainter& p, bool aberta)
{
    p.setBrush(kPasta.darker(115));
    p.drawRect(QRectF(3, 8, 24, 18));
    p.drawRect(QRectF(3, 5, 10, 4));
    p.setBrush(kPasta);
    if (aberta)
        p.drawPolygon(QPolygonF({QPointF(7, 13), QPointF(30, 13), QPointF(26, 26), QPointF(3, 26)}));
    else
        p.drawRect(QRectF(3, 11, 24, 15));
}

void disquete(QPainter& p)
{
    p.setBrush(kAzul);
    p.drawRect(QRectF(4, 4, 22, 24));
    p.setBrush(kPapel);
    p.drawRect(QRectF(8, 4, 14, 9));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(8, 18, 14, 10));
}

void seta(QPainter& p, QPointF de, QPointF para, const QColor& cor)
{
    p.setPen(QPen(cor, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(de, para);
    // Unit direction from de to para. Every caller passes two distinct points, so the length is
    // never zero.
    const QPointF d = (para - de) / std::hypot(para.x() - de.x(), para.y() - de.y());
    // n is d turned a quarter. Each head stroke goes back 5 pixels along the shaft and 4 pixels to
    // one side.
    const QPointF n(-d.y(), d.x());
    p.drawLine(para, para - 5 * d + 4 * n);
    p.drawLine(para, para - 5 * d - 4 * n);
    // Puts back the outline pen that DesenhaFerramenta set, so anything drawn after an arrow keeps
    // the usual outline.
    p.setPen(QPen(kContorno, 1.2));
}

void desenha(QPainter& p, Icone icone)
{
    switch (icone) {
    case Icone::Novo:
        folha(p, QRectF(7, 3, 18, 26));
        // The green plus sits at the sheet's lower right, centred on (22, 23).
        p.setPen(QPen(kVerde, 3));
        p.drawLine(QPointF(22, 18), QPointF(22, 28));
        p.drawLine(QPointF(17, 23), QPointF(27, 23));
        break;
    case Icone::Abrir: pasta(p, true); break;
    case Icone::Fechar:
        pasta(p, false);
        p.setPen(QPen(kVermelho, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 15), QPointF(28, 25));
        p.drawLine(QPointF(28, 15), QPointF(18, 25));
        break;
    case Icone::Imprimir:
        folha(p, QRectF(9, 2, 14, 12));
        p.setBrush(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(kPapel);
        p.drawRect(QRectF(8, 20, 16, 9));
        p.setBrush(kVerde);
        p.drawEllipse(QRectF(24, 14, 3, 3));
        break;
    case Icone::Verificar:
        folha(p, QRectF(5, 3, 18, 26));
        p.setPen(QPen(kVerde, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(13, 18), QPointF(19, 25), QPointF(29, 10)}));
        break;
    case Icone::Calculadora:
        p.setBrush(QColor(90, 90, 100));
        p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
        p.setBrush(QColor(200, 230, 200));
        p.drawRect(QRectF(9, 5, 14, 6));
        p.setBrush(kPapel);
        // Three rows of three keys, each 3.5 pixels square on a 5-pixel pitch, covering (9, 14) to
        // (22.5, 27.5).
        for (int l = 0; l < 3; ++l)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(9 + c * 5, 14 + l * 5, 3.5, 3.5));
        break;
    case Icone::GravarCopia:
        disquete(p);
        // Both copy icons share the disk and differ only in the arrow. Saving has a green arrow
        // going down into the disk; restoring has a red arrow going up out of it.
        seta(p, QPointF(26, 2), QPointF(26, 16), kVerde);
        break;
    case Icone::RestaurarCopia:
        disquete(p);
        seta(p, QPointF(26, 16), QPointF(26, 2), kVermelho);
        break;
    case Icone::Exportar:
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(QRectF(3, 12, 16, 17));
        seta(p, QPointF(11, 20), QPointF(29, 5), kAzul);
        break;
    case Icone::Ajuda:
        p.setBrush(kAzul);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(kPapel);
        // The question mark is a bold 20-pixel glyph, centred in the same rectangle as the circle.
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(20);
        p.setFont(f);
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
}

}  // namespace

const char* NomeIcone(Icone icone)
{
    switch (icone) {
    case Icone::Novo: return "novo";
    case Icone::Abrir: return "abrir";
    case Icone::Fechar: return "fechar";
    case Icone::Imprimir: return "imprimir";
    case Icone::Verificar: return "verificar";
    case Icone::Calculadora: return "calculadora";
    case Icone::GravarCopia: return "gravar-copia";
    case Icone::RestaurarCopia: return "restaurar-copia";
    case Icone::Exportar: return "exportar";
    case Icone::Ajuda: return "ajuda";
    }
    // Reached only for a value that the switch does not name.
    return "";
}

QImage DesenhaFerramenta(Icone icone)
{
    // Premultiplied ARGB, the same format ImagemBruta reads with by default (kFormatoFiguras).
    QImage imagem(kLadoIcone, kLadoIcone, QImage::Format_ARGB32_Premultiplied);
    // Filled with transparency first, because a new QImage's pixels are uninitialised.
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kContorno, 1.2));
    desenha(p, icone);
    // Ends painting before the image is returned, so the painter no longer holds it.
    p.end();
    return imagem;
}
