/*
 * Moves the focus from the window's focused control to the next one with a Tab reason, then passes
 * the control it left to DefineControleAFocar; without a focused control nothing happens.
 */
#include "editors/janelas/FocaProximoControle.h"

#include "shell/Configuracao.h"
#include "shell/janelas/comum/ServicoMensagensJanela.h"

#include <QWidget>

void FocaProximoControle(QWidget* form)
{
    if (!form)
        return;
    QWidget* janela = form->window();
    QWidget* ativo = janela->focusWidget();
    if (!ativo)
        return;
    if (QWidget* proximo = ProximoControleFocavel(janela, ativo); proximo && proximo != ativo)
        proximo->setFocus(Qt::TabFocusReason);
    DefineControleAFocar(ativo);
}
