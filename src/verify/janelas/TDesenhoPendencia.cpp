/*
 * Draws each line of the verification list: the line's first character picks its kind, and the
 * rest of the line is its text. MedeLinha works out the fonts and the total width, and both
 * sizeHint and paint use it, so the width reported matches what is drawn. Imagem paints the kind's
 * picture by hand with QPainter. Rotulo gives the label, and TextoVisivel gives the text used as
 * the tool tip.
 */
#include "verify/janelas/TDesenhoPendencia.h"

#include "verify/TPendencias.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

// Any other character, including a title's and a null QChar, gets no label, and elsewhere that
// also means no picture.
QString TDesenhoPendencia::Rotulo(QChar tipo)
{
    switch (tipo.unicode()) {
    case kTipoErro: return QStringLiteral("ERRO  ");
    case kTipoAviso: return QStringLiteral("AVISO  ");
    case kTipoOk: return QStringLiteral("OK  ");
    default: return {};
    }
}

QString TDesenhoPendencia::TextoVisivel(const QString& linha)
{
    if (linha.isEmpty())
        return {};
    // The first character is the kind, not text, so an error line becomes "ERRO  " followed by the
    // rest of the line.
    return Rotulo(linha.front()) + linha.mid(1);
}

namespace {

// Where the parts of a line go: picture, label, text, from the cell's left.
struct PartesLinha {
    int lado = 0;  // the picture's side; 0 for a title
    QFont fonteRotulo;
    QFont fonteTexto;
    int largura = 0;  // the whole line
};

PartesLinha MedeLinha(const QString& linha, const QFont& fonte, int altura)
{
    const QChar tipo = linha.isEmpty() ? QChar() : linha.front();
    PartesLinha p;
    p.fonteRotulo = fonte;
    // Only the OK kind has a bold label, and only a title has bold text.
    p.fonteRotulo.setBold(tipo == kTipoOk);
    p.fonteTexto = fonte;
    p.fonteTexto.setBold(tipo == kTipoTitulo);
    const QString rotulo = TDesenhoPendencia::Rotulo(tipo);
    p.largura = 2;
    if (!rotulo.isEmpty()) {
        // At least 8 pixels; at the 17-pixel row height the picture is 15 pixels square.
        p.lado = qMax(8, altura - 2);
        // The width is a 2-pixel left margin, the picture, a 4-pixel gap and the label, then the
        // text plus a 4-pixel right margin; a title counts only 2 + text + 4.
        p.largura += p.lado + 4 + QFontMetrics(p.fonteRotulo).horizontalAdvance(rotulo);
    }
    p.largura += QFontMetrics(p.fonteTexto).horizontalAdvance(linha.mid(1)) + 4;
    return p;
}

}  // namespace

QPixmap TDesenhoPendencia::Imagem(QChar tipo, int lado)
{
    if (Rotulo(tipo).isEmpty())
        return {};
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the antialiased edge stays inside the pixmap.
    const QRectF r(1, 1, lado - 2, lado - 2);
    // The stroke is one eighth of the side, but never below 1.5: a 16-pixel picture gets a 2-pixel
    // stroke.
    QPen traco(Qt::white, qMax(1.5, lado / 8.0), Qt::SolidLine, Qt::RoundCap);
    if (tipo == kTipoErro) {
        p.setBrush(QColor(200, 30, 30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(r);
        p.setPen(traco);
        // The ends of the cross sit 32% of the side in from each edge.
        const double m = lado * 0.32;
        p.drawLine(QPointF(m, m), QPointF(lado - m, lado - m));
        p.drawLine(QPointF(lado - m, m), QPointF(m, lado - m));
    } else if (tipo == kTipoAviso) {
        QPainterPath triangulo;
        triangulo.moveTo(lado / 2.0, 1);
        triangulo.lineTo(lado - 1, lado - 1);
        triangulo.lineTo(1, lado - 1);
        triangulo.closeSubpath();
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(250, 200, 20));
        p.drawPath(triangulo);
        traco.setColor(Qt::black);
        p.setPen(traco);
        p.drawLine(QPointF(lado / 2.0, lado * 0.38), QPointF(lado / 2.0, lado * 0.66));
        p.drawPoint(QPointF(lado / 2.0, lado * 0.82));
    } else {
        p.setBrush(QColor(30, 150, 50));
        p.setPen(Qt::NoPen);
        p.drawEllipse(r);
        p.setPen(traco);
        p.drawLine(QPointF(lado * 0.27, lado * 0.52), QPointF(lado * 0.44, lado * 0.70));
        p.drawLine(QPointF(lado * 0.44, lado * 0.70), QPointF(lado * 0.74, lado * 0.32));
    }
    return imagem;
}

QSize TDesenhoPendencia::sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    const QWidget* lista = opcao.widget;
    // Without a widget, 96 dpi is assumed, so the scale is 1 and the row 17 pixels high; at 144
    // dpi the row is int(25.5) = 25.
    const double escala = (lista ? lista->logicalDpiY() : 96) / 96.0;
    const int altura = int(17 * escala);
    return {MedeLinha(indice.data().toString(), opcao.font, altura).largura, altura};
}

void TDesenhoPendencia::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    const QString linha = indice.data().toString();
    const QChar tipo = linha.isEmpty() ? QChar() : linha.front();
    const bool selecionada = opcao.state & QStyle::State_Selected;
    pintor->save();
    pintor->fillRect(opcao.rect, opcao.palette.brush(selecionada ? QPalette::Highlight : QPalette::Base));
    pintor->setPen(opcao.palette.color(selecionada ? QPalette::HighlightedText : QPalette::Text));

    // This 2-pixel left margin is the same one MedeLinha counts.
    QRect area = opcao.rect.adjusted(2, 0, 0, 0);
    const PartesLinha partes = MedeLinha(linha, opcao.font, area.height());
    const QString rotulo = Rotulo(tipo);
    if (!rotulo.isEmpty()) {
        pintor->drawPixmap(area.left(), area.top() + (area.height() - partes.lado) / 2, Imagem(tipo, partes.lado));
        // The label starts after the picture and the same 4-pixel gap MedeLinha measured.
        area.setLeft(area.left() + partes.lado + 4);
        pintor->setFont(partes.fonteRotulo);
        pintor->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, rotulo);
        area.setLeft(area.left() + QFontMetrics(partes.fonteRotulo).horizontalAdvance(rotulo));
    }
    pintor->setFont(partes.fonteTexto);
    pintor->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, linha.mid(1));
    pintor->restore();
}
