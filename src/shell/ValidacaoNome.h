#pragma once
// The rules for a person's name.
#include <QString>

// Normalises `nome` in place (trimmed, runs of blanks reduced to one) and
// checks it; the first rule that fails decides the message code put in
// `codigo` (0 when valid):
//   49 apostrophe or comma, 47 a digit (whichever comes first from the left);
//   42 no word, 43 sixteen words or more;
//   then word by word: 45 more than 20 characters, 46 three equal
//   consecutive characters (case-sensitive) — except a last word "III".
bool ValidaNome(QString& nome, int& codigo);
