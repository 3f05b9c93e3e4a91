/*
 * Runs processa each time this thread's event dispatcher is about to wait, so the work happens
 * whenever the queue runs empty. A pass first gives the focus to the pending control from
 * ControleAFocar and then clears it, waiting while a modal box from another window is up. It then
 * records the help context of the focused widget unless that widget belongs to a tool bar.
 */
#include "shell/janelas/TratadorOcioso.h"

#include "shell/Configuracao.h"
#include "shell/janelas/comum/ContextoAjuda.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QToolBar>
#include <QWidget>

namespace {

bool podeReceberFoco(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && w->window()->isEnabled();
}

}  // namespace

bool EhDaBarraDeFerramentas(const QWidget* controle)
{
    return controle &&
        (qobject_cast<const QToolBar*>(controle) || qobject_cast<const QToolBar*>(controle->parentWidget()));
}

TratadorOcioso::TratadorOcioso(QObject* pai) : QObject(pai)
{
    if (auto* despachante = QAbstractEventDispatcher::instance(thread()))
        connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, &TratadorOcioso::processa);
}

void TratadorOcioso::processa()
{
    if (QObject* alvo = ControleAFocar()) {
        auto* controle = qobject_cast<QWidget*>(alvo);
        // While a box is up the control's window is blocked; wait for it.
        if (QApplication::activeModalWidget() && controle && QApplication::activeModalWidget() != controle->window())
            return;
        if (podeReceberFoco(controle))
            controle->setFocus(Qt::OtherFocusReason);
        // Cleared even when the control could not take the focus, so each request is tried once.
        DefineControleAFocar(nullptr);
    }
    QWidget* focado = QApplication::focusWidget();
    // Tool bar focus is skipped so the field's context survives a click on SbAjuda.
    if (QApplication::activeWindow() && focado && !EhDaBarraDeFerramentas(focado))
        contextoAtual_ = ContextoAjuda(focado);
}
