#include "shell/ContextoAjuda.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kPropriedade = "contextoAjuda";
}

int ContextoProprio(const QObject* objeto)
{
    return objeto ? objeto->property(kPropriedade).toInt() : 0;
}

void DefineContextoAjuda(QObject* objeto, int contexto)
{
    if (objeto)
        objeto->setProperty(kPropriedade, contexto);
}

int ContextoAjuda(const QWidget* controle)
{
    // A dialog's parent window is not its container: the search ends at
    // the control's own window.
    for (const QWidget* w = controle; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const int c = ContextoProprio(w))
            return c;
    }
    return 0;
}
