/*
 * Draws on a Qt paged device through one QPainter, which begins on construction and ends on
 * destruction. Font, pen and page changes go to that painter. The surface keeps its own copies of
 * the font, the pen width and the page number so the getters can answer. When a layout geometry is
 * given, the reported sizes are those of the layout, and the painter's scale maps them onto the
 * device.
 */
#include "print/TTelaPintor.h"

#include "print/EmblemaImpressao.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPen>

TTelaPintor::TTelaPintor(QPagedPaintDevice& dispositivo) : dispositivo_(dispositivo), pintor_(&dispositivo)
{
    // The pen and font are set only once painting has actually begun.
    if (ativa()) {
        definePena(0);
        defineFonte(fonte_);
    }
}

TTelaPintor::TTelaPintor(QPagedPaintDevice& dispositivo, const GeometriaPagina& desenhadaPara)
    : TTelaPintor(dispositivo)
{
    // Kept even when the scale is skipped, so largura() and altura() report the layout's size;
    // e.g. a layout 5100 wide drawn on a 4800-wide device is scaled by 4800 / 5100 ≈ 0,94.
    geometria_ = desenhadaPara;
    // A zero or negative size would divide by zero or flip the drawing, so the scale is left at 1.
    if (ativa() && desenhadaPara.largura > 0 && desenhadaPara.altura > 0)
        pintor_.scale(double(dispositivo.width()) / desenhadaPara.largura,
                      double(dispositivo.height()) / desenhadaPara.altura);
}

TTelaPintor::~TTelaPintor()
{
    if (ativa())
        pintor_.end();
}

int TTelaPintor::largura() const { return geometria_ ? geometria_->largura : dispositivo_.width(); }

int TTelaPintor::altura() const { return geometria_ ? geometria_->altura : dispositivo_.height(); }

int TTelaPintor::resolucao() const { return dispositivo_.logicalDpiY(); }

void TTelaPintor::defineFonte(const FonteImpressao& fonte)
{
    fonte_ = fonte;
    QFont f(fonte.familia);
    f.setPointSize(fonte.pontos);
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    pintor_.setFont(f);
}

// Metrics are taken against the device, so they come in its pixels at its resolution.
int TTelaPintor::alturaTexto() const { return QFontMetrics(pintor_.font(), &dispositivo_).height(); }

int TTelaPintor::larguraTexto(const QString& texto) const
{
    return QFontMetrics(pintor_.font(), &dispositivo_).horizontalAdvance(texto);
}

void TTelaPintor::escreve(int x, int y, const QString& texto)
{
    // QPainter places text by its baseline; adding the ascent turns the line top used by the
    // interface into that baseline.
    pintor_.drawText(x, y + QFontMetrics(pintor_.font(), &dispositivo_).ascent(), texto);
}

void TTelaPintor::traco(int x1, int y1, int x2, int y2) { pintor_.drawLine(x1, y1, x2, y2); }

void TTelaPintor::retangulo(int x, int y, int largura, int altura) { pintor_.drawRect(x, y, largura, altura); }

void TTelaPintor::definePena(int largura)
{
    pena_ = largura;
    // Width 0 becomes one pixel per 150 dpi, at least 1: 4 pixels at 600 dpi.
    pintor_.setPen(QPen(Qt::black, largura > 0 ? largura : qMax(1, resolucao() / 150)));
}

void TTelaPintor::emblema(int x, int y, int largura, int altura)
{
    // Whatever painter state the emblem drawing changes is undone by the restore, so later text
    // and strokes keep this surface's font and pen.
    pintor_.save();
    DesenhaEmblema(pintor_, QRectF(x, y, largura, altura));
    pintor_.restore();
}

void TTelaPintor::novaPagina()
{
    dispositivo_.newPage();
    ++pagina_;
}
