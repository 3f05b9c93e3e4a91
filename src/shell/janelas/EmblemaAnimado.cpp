/*
 * Plays the emblem as a looping animation driven by a 10 ms timer. Each tick advances a four-phase
 * state machine in avanca and schedules a repaint, and paintEvent draws according to the phase.
 * The phases run wave, rays, dots and pause, then recomeca starts over. passo_ counts ticks within
 * a phase and is reset at every change; amplitude_ and faseOnda_ matter only in the wave. The
 * emblem is rendered once into emblema_, and every frame draws from that pixmap.
 */
#include "shell/janelas/EmblemaAnimado.h"

#include "shell/janelas/Emblema.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kIntervaloMs = 10;
constexpr double kAmplitudeInicial = 1.39;
constexpr double kReducaoPorColuna = 0.0004;
constexpr int kMaiorDeslocamento = 7;
constexpr int kPassosRaios = 60;
constexpr int kPassosCirculos = 40;
constexpr int kPassosPausa = 45;
constexpr int kRaios = 16;
}  // namespace

EmblemaAnimado::EmblemaAnimado(QWidget* pai) : QWidget(pai), emblema_(QPixmap::fromImage(DesenhaEmblema(kLado)))
{
    setFixedSize(kLado, kLado);
    // The state is set before the timer starts, so the first tick and paint find a wave at full
    // amplitude.
    recomeca();
    connect(&relogio_, &QTimer::timeout, this, &EmblemaAnimado::avanca);
    relogio_.start(kIntervaloMs);
}

void EmblemaAnimado::recomeca()
{
    fase_ = Fase::Onda;
    passo_ = 0;
    amplitude_ = kAmplitudeInicial;
    faseOnda_ = 0;
}

void EmblemaAnimado::avanca()
{
    ++passo_;
    switch (fase_) {
    case Fase::Onda:
        // The wave moves 0.1 radian per tick and fades by kReducaoPorColuna × kLado. It ends once
        // the leftmost column's amplitude reaches zero.
        faseOnda_ += 0.1;
        amplitude_ -= kReducaoPorColuna * kLado;
        if (amplitude_ <= 0) {
            fase_ = Fase::Raios;
            passo_ = 0;
        }
        break;
    case Fase::Raios:
        // The rays grow over 60 ticks, about 0.6 s at the nominal interval.
        if (passo_ >= kPassosRaios) {
            fase_ = Fase::Circulos;
            passo_ = 0;
        }
        break;
    case Fase::Circulos:
        if (passo_ >= kPassosCirculos) {
            fase_ = Fase::Pausa;
            passo_ = 0;
        }
        break;
    case Fase::Pausa:
        if (passo_ >= kPassosPausa)
            recomeca();
        break;
    }
    update();
}

void EmblemaAnimado::pintaOnda(QPainter& p) const
{
    for (int x = 0; x < kLado; ++x) {
        // Columns further right start with less amplitude, so the wave flattens from the right
        // first. At full amplitude column 0 moves at most round(5 × 1.39) = 7 pixels, which the
        // clamp also bounds.
        const double a = std::max(0.0, amplitude_ - kReducaoPorColuna * x);
        const int dy = std::clamp(int(std::lround(5 * a * std::sin(faseOnda_ + x * 0.1))), -kMaiorDeslocamento,
                                  kMaiorDeslocamento);
        // Each column is a one-pixel-wide slice of the emblem, drawn shifted by dy.
        p.drawPixmap(QPoint(x, dy), emblema_, QRect(x, 0, 1, kLado));
    }
}

void EmblemaAnimado::pintaRaios(QPainter& p, double fracao) const
{
    const QPointF centro(kLado / 2.0, kLado / 2.0);
    // fracao runs from 0 to 59/60, so the 16 rays grow from the centre toward the rim.
    const double raio = (kLado / 2.0) * fracao;
    p.setPen(QPen(kAmareloEmblema, 1.5));
    for (int i = 0; i < kRaios; ++i) {
        const double angulo = 2 * std::numbers::pi * i / kRaios;
        p.drawLine(centro, centro + raio * QPointF(std::cos(angulo), std::sin(angulo)));
    }
}

void EmblemaAnimado::pintaCirculos(QPainter& p, double fracao) const
{
    const QPointF centro(kLado / 2.0, kLado / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmareloEmblema);
    for (int anel = 1; anel <= 3; ++anel) {
        // Three rings of 12, 24 and 36 dots sit at a third, two thirds and all of the radius,
        // which spreads out as fracao grows.
        const double raio = (kLado / 2.0 - 4) * fracao * anel / 3.0;
        const int pontos = 12 * anel;
        for (int i = 0; i < pontos; ++i) {
            const double angulo = 2 * std::numbers::pi * i / pontos;
            p.drawEllipse(centro + raio * QPointF(std::cos(angulo), std::sin(angulo)), 1.3, 1.3);
        }
    }
}

void EmblemaAnimado::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The wave draws the whole emblem column by column, so the plain pixmap is skipped.
    if (fase_ == Fase::Onda) {
        pintaOnda(p);
        return;
    }
    p.drawPixmap(0, 0, emblema_);
    // During the pause nothing is added, so its 45 ticks show the plain emblem.
    if (fase_ == Fase::Raios)
        pintaRaios(p, double(passo_) / kPassosRaios);
    else if (fase_ == Fase::Circulos)
        pintaCirculos(p, double(passo_) / kPassosCirculos);
}
