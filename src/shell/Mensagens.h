#pragma once
// The numbered message table (codes 0 to 99) and the routine that shows a
// coded message: codes up to 93 are warnings that return, codes 94 to 99
// are errors that show the box and then stop the current action silently.
#include <QString>

class QObject;

inline constexpr int kPrimeiroCodigoErro = 94;

// Stored text of the code, without complement or final ".". Empty outside 0..99.
QString TextoMensagem(int codigo);

// The text shown: stored text, complement, ".".
QString MontaMensagem(int codigo, const QString& complemento = {});

// Shows the message through the message service. `form` is the window whose
// active control should get the focus back after a warning (or null).
// For an error it throws AbortoSilencioso after the box is closed.
void MostraMensagem(QObject* form, int codigo, const QString& complemento = {});
