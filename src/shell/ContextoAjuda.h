#pragma once
// Help contexts of controls and commands. A control keeps its number in the
// dynamic property "contextoAjuda"; a control without one takes its
// parent's, so a panel's context covers every field inside it.
class QObject;
class QWidget;

inline constexpr int kContextoConteudo = 500;

// The control's own help context when not zero, else its parent's,
// recursively up to its window; 0 for no control or when none has one.
int ContextoAjuda(const QWidget* controle);

// Sets the context of a widget or a menu action.
void DefineContextoAjuda(QObject* objeto, int contexto);

// The object's own context (0 when it has none), without looking at parents.
int ContextoProprio(const QObject* objeto);
