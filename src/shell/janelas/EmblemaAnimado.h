#pragma once
// The about box's emblem: it settles from a wave, sends out yellow rays,
// then rings of dots, rests and starts over.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class EmblemaAnimado : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLado = 113;

    explicit EmblemaAnimado(QWidget* pai = nullptr);

    enum class Fase { Onda, Raios, Circulos, Pausa };
    Fase fase() const { return fase_; }

    // One timer tick; public so a test can step the animation.
    void avanca();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void pintaOnda(class QPainter& p) const;
    void pintaRaios(class QPainter& p, double fracao) const;
    void pintaCirculos(class QPainter& p, double fracao) const;
    void recomeca();

    QPixmap emblema_;
    QTimer relogio_;
    Fase fase_ = Fase::Onda;
    int passo_ = 0;
    double amplitude_ = 0;
    double faseOnda_ = 0;
};
