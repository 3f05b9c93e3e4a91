#pragma once
// The progress pie of the print dialog: a circle filled clockwise from the
// top as the value goes from 0 to the maximum.
#include <QWidget>

class IndicadorCircular : public QWidget {
    Q_OBJECT
public:
    explicit IndicadorCircular(QWidget* pai = nullptr);

    int valor() const { return valor_; }
    int maximo() const { return maximo_; }
    void defineMaximo(int maximo);
    void defineValor(int valor);  // kept within 0..maximum

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int valor_ = 0;
    int maximo_ = 100;
};
