#pragma once
// The message service of the desktop program: QMessageBox with Portuguese
// buttons. A Help button opens the help viewer and leaves the box up.
//
// When the request names a form, the focus leaves the form's active control
// while the box is up, and after a warning that control is stored in
// ControleAFocar so the idle handler gives it back. Any wait cursor is
// lifted while the box waits for the user. A box whose owner is too short
// to hold it (the main window while a taxpayer is open) goes to the middle
// of the screen.
#include "shell/ServicoMensagens.h"

class QMessageBox;
class QWidget;

class ServicoMensagensJanela : public ServicoMensagens {
public:
    int mostra(const PedidoMensagem& pedido) override;

private:
    static void montaBotoes(QMessageBox& caixa, const PedidoMensagem& pedido);
};

// The next control after `ativo` in `form`'s focus chain that can take the
// focus, wrapping around; `ativo` itself when no other can.
QWidget* ProximoControleFocavel(QWidget* form, QWidget* ativo);
