#pragma once
// Inputs bound to table fields write what the user typed when the user
// leaves them. A refused entry keeps the typed text and the focus, so the
// program asks the input first before any action that leaves it: moving
// on with Tab or Enter, a click elsewhere in the window, a page change,
// closing. Each bound input (and the data grids) is an EntradaVinculada.
#include <QtGlobal>

class QObject;
class QWidget;

class EntradaVinculada {
public:
    virtual ~EntradaVinculada() = default;
    // Something typed has not been written yet.
    virtual bool EntradaPendente() const = 0;
    // Writes it; false when the field refused it (the input keeps the
    // focus and the typed text, nothing is posted).
    virtual bool ConfirmaEntrada() = 0;
};

// Registers `entrada` as the bound input of `controle` (and of the widgets
// inside it, such as a grid's cell editor).
void RegistraEntrada(QWidget* controle, EntradaVinculada* entrada);

// The bound input that holds `controle` (it or an ancestor), or null.
EntradaVinculada* EntradaDe(const QWidget* controle);

// Writes the pending input of the focused bound input; true when there was
// none or it was accepted. What the editors run before a page change, a
// close or an OK.
bool ConfirmaEntradaPendente();
// The same for the bound input that has the focus within the window of
// `janela`, also while another window is the active one (a command of the
// main window closing an editor).
bool ConfirmaEntradaPendente(const QWidget* janela);

// A button whose click must not wait for the pending input (Cancel): the
// click goes through even when the input would be refused.
void DispensaConfirmacao(QWidget* botao);
