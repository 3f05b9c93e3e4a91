/*
 * Turns a plain Enter in a form into a Tab-like move to the next focusable control, outside grids
 * and buttons.
 */
#include "shell/janelas/comum/TrataEnter.h"

#include "shell/janelas/comum/ServicoMensagensJanela.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWidget>

bool TrataEnter(QWidget* form, QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter)
        return false;
    // Any modifier but the keypad one lets the key pass.
    if (evento->modifiers() & ~Qt::KeypadModifier)
        return false;
    QWidget* ativo = form->focusWidget();
    // A grid keeps Enter for itself, and a button is pressed by it.
    if (!ativo || qobject_cast<QAbstractItemView*>(ativo) || qobject_cast<QAbstractButton*>(ativo))
        return false;
    QWidget* proximo = ProximoControleFocavel(form, ativo);
    if (proximo && proximo != ativo)
        proximo->setFocus(Qt::TabFocusReason);
    // Taken even with no next control, so Enter never reaches the form.
    evento->accept();
    return true;
}
