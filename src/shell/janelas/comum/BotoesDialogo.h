#pragma once
// The button row the registry's dialogs share: OK, "&Cancelar" and
// "&Ajuda", the help also on F1.
#include "shell/IndiceAjuda.h"

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QString;

struct BotoesDialogo {
    QDialogButtonBox* caixa;
    QPushButton* ok;        // "BtOk", the default button; connecting it is the caller's
    QPushButton* cancelar;  // "BtCancelar", rejects the dialog
    QPushButton* ajuda;     // "BtAjuda", opens the help context
};

BotoesDialogo CriaBotoesDialogo(QDialog* dialogo, const QString& textoOk, CodigoAjuda contextoAjuda);
