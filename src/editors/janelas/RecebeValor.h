#pragma once
// An input that can take a value dropped on it (the calculator's result):
// first asked whether it accepts it where it would land, then given it
// to enter as if the user had typed it there.
#include <QPoint>
#include <QString>

class RecebeValor {
public:
    virtual ~RecebeValor() = default;
    // `ponto` is in the input's coordinates (a grid asks which cell).
    virtual bool AceitaValor(const QPoint& ponto) const = 0;
    // The value as the calculator shows it ("1.234,56"); false when the
    // input refused it, which leaves everything as it was.
    virtual bool SoltaValor(const QPoint& ponto, const QString& texto) = 0;
};
