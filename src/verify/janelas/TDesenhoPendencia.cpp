#include "verify/janelas/TDesenhoPendencia.h"

#include "verify/TPendencias.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

QString TDesenhoPendencia::Rotulo(QChar tipo)
{
    switch (tipo.unicode()) {
    case kTipoErro: return QStringLiteral("ERRO  ");
    case kTipoAviso: return QStringLiteral("AVISO  ");
    case kTipoOk: return QStringLiteral("OK  ");
    default: return {};
    }
}

QPixmap TDesenhoPendencia::Imagem(QChar tipo, int lado)
{
    if (Rotulo(tipo).isEmpty())
        return {};
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, lado - 2, lado - 2);
    QPen traco(Qt::white, qMax(1.5, lado / 8.0), Qt::SolidLine, Qt::RoundCap);
    if (tipo == kTipoErro) {
        p.setBrush(QColor(200, 30, 30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(r);
        p.setPen(traco);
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
    const double escala = (lista ? lista->logicalDpiY() : 96) / 96.0;
    return {QStyledItemDelegate::sizeHint(opcao, indice).width(), int(17 * escala)};
}

void TDesenhoPendencia::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    const QString linha = indice.data().toString();
    const QChar tipo = linha.isEmpty() ? QChar() : linha.front();
    const bool selecionada = opcao.state & QStyle::State_Selected;
    pintor->save();
    pintor->fillRect(opcao.rect, opcao.palette.brush(selecionada ? QPalette::Highlight : QPalette::Base));
    pintor->setPen(opcao.palette.color(selecionada ? QPalette::HighlightedText : QPalette::Text));

    QRect area = opcao.rect.adjusted(2, 0, 0, 0);
    const int lado = qMax(8, area.height() - 2);
    const QPixmap imagem = Imagem(tipo, lado);
    if (!imagem.isNull()) {
        pintor->drawPixmap(area.left(), area.top() + (area.height() - lado) / 2, imagem);
        area.setLeft(area.left() + lado + 4);
    }

    QFont fonte = opcao.font;
    const QString rotulo = Rotulo(tipo);
    if (!rotulo.isEmpty()) {
        fonte.setBold(tipo == kTipoOk);
        pintor->setFont(fonte);
        pintor->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, rotulo);
        area.setLeft(area.left() + QFontMetrics(fonte).horizontalAdvance(rotulo));
    }
    fonte.setBold(tipo == kTipoTitulo);
    pintor->setFont(fonte);
    pintor->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, linha.mid(1));
    pintor->restore();
}
