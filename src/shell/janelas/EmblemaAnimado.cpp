#include "shell/janelas/EmblemaAnimado.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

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
const QColor kAmarelo(255, 220, 40);

QPixmap desenhaEmblema()
{
    const int lado = EmblemaAnimado::kLado;
    QPixmap pixmap(lado, lado);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centro(lado / 2.0, lado / 2.0);
    QRadialGradient fundo(centro, lado / 2.0);
    fundo.setColorAt(0, QColor(60, 120, 200));
    fundo.setColorAt(1, QColor(10, 40, 110));
    p.setPen(QPen(kAmarelo, 4));
    p.setBrush(fundo);
    p.drawEllipse(centro, lado / 2.0 - 8, lado / 2.0 - 8);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(42);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 10, lado, 52), Qt::AlignCenter, QStringLiteral("Z"));
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(kAmarelo);
    p.drawText(QRectF(0, 70, lado, 20), Qt::AlignCenter, QStringLiteral("2010"));
    return pixmap;
}

} // namespace

EmblemaAnimado::EmblemaAnimado(QWidget* pai)
    : QWidget(pai)
    , emblema_(desenhaEmblema())
{
    setFixedSize(kLado, kLado);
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
        faseOnda_ += 0.1;
        amplitude_ -= kReducaoPorColuna * kLado;
        if (amplitude_ <= 0) {
            fase_ = Fase::Raios;
            passo_ = 0;
        }
        break;
    case Fase::Raios:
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
        const double a = std::max(0.0, amplitude_ - kReducaoPorColuna * x);
        const int dy = std::clamp(int(std::lround(5 * a * std::sin(faseOnda_ + x * 0.1))), -kMaiorDeslocamento,
                                  kMaiorDeslocamento);
        p.drawPixmap(QPoint(x, dy), emblema_, QRect(x, 0, 1, kLado));
    }
}

void EmblemaAnimado::pintaRaios(QPainter& p, double fracao) const
{
    const QPointF centro(kLado / 2.0, kLado / 2.0);
    const double raio = (kLado / 2.0) * fracao;
    p.setPen(QPen(kAmarelo, 1.5));
    for (int i = 0; i < kRaios; ++i) {
        const double angulo = 2 * std::numbers::pi * i / kRaios;
        p.drawLine(centro, centro + raio * QPointF(std::cos(angulo), std::sin(angulo)));
    }
}

void EmblemaAnimado::pintaCirculos(QPainter& p, double fracao) const
{
    const QPointF centro(kLado / 2.0, kLado / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmarelo);
    for (int anel = 1; anel <= 3; ++anel) {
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
    if (fase_ == Fase::Onda) {
        pintaOnda(p);
        return;
    }
    p.drawPixmap(0, 0, emblema_);
    if (fase_ == Fase::Raios)
        pintaRaios(p, double(passo_) / kPassosRaios);
    else if (fase_ == Fase::Circulos)
        pintaCirculos(p, double(passo_) / kPassosCirculos);
}
