/*
 * Draws pages onto a paged paint device through one QPainter, in the device's own units. The
 * constructor starts painting and sets the pen and the current font. The text, line and rectangle
 * calls draw on the current page, and novaPagina moves on to the next page and counts it. The
 * destructor ends the painting.
 */
#include "print/janelas/TTelaPintor.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPen>

TTelaPintor::TTelaPintor(QPagedPaintDevice& dispositivo)
    : dispositivo_(dispositivo)
    , pintor_(&dispositivo)
{
    if (ativa()) {
        // The pen width grows with the resolution but never drops below one unit: 600 dpi gives
        // 600/150 = 4, and 72 dpi gives 0, which is raised to 1.
        pintor_.setPen(QPen(Qt::black, qMax(1, resolucao() / 150)));
        defineFonte(fonte_);
    }
}

TTelaPintor::~TTelaPintor()
{
    // Painting is ended only when the constructor's painter became active.
    if (ativa())
        pintor_.end();
}

int TTelaPintor::largura() const
{
    return dispositivo_.width();
}

int TTelaPintor::altura() const
{
    return dispositivo_.height();
}

int TTelaPintor::resolucao() const
{
    return dispositivo_.logicalDpiY();
}

void TTelaPintor::defineFonte(const FonteImpressao& fonte)
{
    fonte_ = fonte;
    QFont f(fonte.familia);
    f.setPointSize(fonte.pontos);
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    pintor_.setFont(f);
}

int TTelaPintor::alturaTexto() const
{
    return QFontMetrics(pintor_.font(), &dispositivo_).height();
}

int TTelaPintor::larguraTexto(const QString& texto) const
{
    return QFontMetrics(pintor_.font(), &dispositivo_).horizontalAdvance(texto);
}

void TTelaPintor::escreve(int x, int y, const QString& texto)
{
    // Callers give y as the top of the text, but drawText takes the baseline, so the font's ascent
    // is added.
    pintor_.drawText(x, y + QFontMetrics(pintor_.font(), &dispositivo_).ascent(), texto);
}

void TTelaPintor::traco(int x1, int y1, int x2, int y2)
{
    pintor_.drawLine(x1, y1, x2, y2);
}

void TTelaPintor::retangulo(int x, int y, int largura, int altura)
{
    pintor_.drawRect(x, y, largura, altura);
}

void TTelaPintor::novaPagina()
{
    // The page counter moves in step with the device's page break.
    dispositivo_.newPage();
    ++pagina_;
}
