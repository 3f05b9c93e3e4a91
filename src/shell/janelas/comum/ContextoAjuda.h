#pragma once
// Help contexts of controls and commands. A control keeps its context in the
// dynamic property "contextoAjuda"; a control without one takes its
// parent's, so a panel's context covers every field inside it.
#include "shell/IndiceAjuda.h"

class QObject;
class QWidget;

// The control's own help context when it has one, else its parent's,
// recursively up to its window; SemAjuda for no control or when none has one.
CodigoAjuda ContextoAjuda(const QWidget* controle);

// Sets the context of a widget or a menu action.
void DefineContextoAjuda(QObject* objeto, CodigoAjuda contexto);

// The object's own context (SemAjuda when it has none), without looking at parents.
CodigoAjuda ContextoProprio(const QObject* objeto);
