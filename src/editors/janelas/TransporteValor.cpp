/*
 * Finds the input under a point of the screen and hands it a value. AlvoEm climbs from the widget
 * under the point to the first ancestor implementing RecebeValor, within the same window, and maps
 * the point into that widget's coordinates. AceitaEm and SoltaEm ask that input whether it accepts
 * the value, and SoltaEm then drops it.
 */
#include "editors/janelas/TransporteValor.h"

#include "editors/janelas/RecebeValor.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWidget>

AlvoValor AlvoEm(const QPoint& global, const QWidget* origem)
{
    QWidget* w = QApplication::widgetAt(global);
    // A point over no widget, or over any widget of the sender's own window, gives an empty
    // target.
    if (!w || (origem && w->window() == origem->window()))
        return {};
    for (; w; w = w->parentWidget()) {
        if (auto* alvo = dynamic_cast<RecebeValor*>(w)) {
            auto* area = qobject_cast<QAbstractScrollArea*>(w);
            // For a scroll area such as a grid, the point is mapped to its viewport, where the
            // cells lie.
            const QWidget* base = area ? area->viewport() : w;
            return {alvo, base->mapFromGlobal(global)};
        }
        // The climb stops at the top-level widget, so an input in another window is never reached.
        if (w->isWindow())
            break;
    }
    return {};
}

bool AceitaEm(const QPoint& global, const QWidget* origem)
{
    const AlvoValor alvo = AlvoEm(global, origem);
    return alvo.alvo && alvo.alvo->AceitaValor(alvo.ponto);
}

bool SoltaEm(const QPoint& global, const QString& texto, const QWidget* origem)
{
    const AlvoValor alvo = AlvoEm(global, origem);
    return alvo.alvo && alvo.alvo->AceitaValor(alvo.ponto) && alvo.alvo->SoltaValor(alvo.ponto, texto);
}
