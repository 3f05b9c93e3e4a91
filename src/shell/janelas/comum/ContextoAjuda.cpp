#include "shell/janelas/comum/ContextoAjuda.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kPropriedade = "contextoAjuda";
}

CodigoAjuda ContextoProprio(const QObject* objeto)
{
    return objeto ? CodigoAjuda(objeto->property(kPropriedade).toInt()) : SemAjuda;
}

void DefineContextoAjuda(QObject* objeto, CodigoAjuda contexto)
{
    if (objeto)
        objeto->setProperty(kPropriedade, int(contexto));
}

CodigoAjuda ContextoAjuda(const QWidget* controle)
{
    // A dialog's parent window is not its container: the search ends at
    // the control's own window.
    for (const QWidget* w = controle; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const CodigoAjuda c = ContextoProprio(w))
            return c;
    }
    return SemAjuda;
}
