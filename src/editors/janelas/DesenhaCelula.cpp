/*
 * Cell painting shared by the grid headers and the cells. DesenhaCelula picks the colours from the
 * cell kind, fills the rectangle and places the text by format. For title and fixed cells it then
 * adds DesenhaBordaElevada's bevel. The painter's state is saved and restored, so the caller's pen
 * and font survive.
 */
#include "editors/janelas/DesenhaCelula.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

QColor CorTitulo() { return QColor(0, 0, 128); }

void DesenhaBordaElevada(QPainter& tela, const QRect& r, const QPalette& paleta)
{
    // All four lines lie on the rectangle's own edge pixels.
    tela.setPen(paleta.color(QPalette::Light));
    tela.drawLine(r.topLeft(), r.topRight());
    tela.drawLine(r.topLeft(), r.bottomLeft());
    tela.setPen(paleta.color(QPalette::Dark));
    tela.drawLine(r.bottomLeft(), r.bottomRight());
    tela.drawLine(r.topRight(), r.bottomRight());
}

void DesenhaCelula(QPainter& tela, const QRect& r, int margem, int linhas, TipoCelula tipo, FormatoCelula formato,
                   const QString& texto, int deslocamento, const QPalette& paleta)
{
    tela.save();
    QColor fundo;
    QColor frente;
    switch (tipo) {
    case TipoCelula::Titulo: {
        fundo = CorTitulo();
        frente = Qt::white;
        QFont negrito = tela.font();
        negrito.setBold(true);
        tela.setFont(negrito);
        break;
    }
    case TipoCelula::Fixa:
        fundo = paleta.color(QPalette::Button);
        frente = paleta.color(QPalette::ButtonText);
        break;
    case TipoCelula::Selecionada:
        fundo = paleta.color(QPalette::Highlight);
        frente = paleta.color(QPalette::HighlightedText);
        break;
    case TipoCelula::Normal:
        fundo = paleta.color(QPalette::Base);
        frente = paleta.color(QPalette::Text);
        break;
    }
    tela.fillRect(r, fundo);
    tela.setPen(frente);
    const QFontMetrics medidas(tela.font());
    switch (formato) {
    case FormatoCelula::Esquerda:
        tela.drawText(r.adjusted(margem, deslocamento, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
        break;
    case FormatoCelula::Direita:
        // Right-aligned text ignores margem and always keeps 3 pixels from the right edge.
        tela.drawText(r.adjusted(0, deslocamento, -3, 0), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, texto);
        break;
    case FormatoCelula::Centrada: {
        // Laid out for `linhas` lines whatever the text needs, so the titles
        // of one row line up.
        const int altura = medidas.lineSpacing() * std::max(linhas, 1);
        // Example: 16-pixel lines, linhas 2 and a 40-pixel cell give a 32-pixel band starting 4
        // pixels down, inset 2 pixels on each side.
        QRect area(r.left() + 2, r.top() + (r.height() - altura) / 2, r.width() - 4, altura);
        // Clipping keeps the text inside the cell when the band is taller than the cell.
        area = area.intersected(r);
        tela.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextExpandTabs, texto);
        break;
    }
    }
    // The border is drawn last, so it lies over the fill at the cell's edges.
    if (tipo == TipoCelula::Titulo || tipo == TipoCelula::Fixa)
        DesenhaBordaElevada(tela, r, paleta);
    tela.restore();
}
