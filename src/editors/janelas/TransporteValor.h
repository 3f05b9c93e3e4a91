#pragma once
// Carrying a value to the input under the mouse: the input that takes
// dropped values (RecebeValor) under a point of the screen, and the drop.
#include <QPoint>
#include <QString>

class QWidget;
class RecebeValor;

struct AlvoValor {
    RecebeValor* alvo = nullptr;
    // In the input's coordinates; a grid's are those of its cells.
    QPoint ponto;
};

// The input under `global`; none over `origem`'s own window.
AlvoValor AlvoEm(const QPoint& global, const QWidget* origem);
// Whether the input under `global` would take a value.
bool AceitaEm(const QPoint& global, const QWidget* origem);
// Drops `texto` on the input under `global`; false when there is none or
// it refused the value.
bool SoltaEm(const QPoint& global, const QString& texto, const QWidget* origem);
