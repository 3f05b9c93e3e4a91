#pragma once
// The rules for a person's name.
#include "shell/Mensagens.h"

#include <QString>

// Normalises `nome` in place (trimmed, runs of blanks reduced to one) and
// checks it; when it is refused, the first rule that fails decides the
// message put in `codigo` (left alone for a valid name):
//   MsgCaracteresInvalidos an apostrophe or a comma, MsgAlgarismosNoNome a
//   digit (whichever comes first from the left);
//   MsgNomeVazio no word, MsgNomeComMuitasPartes sixteen words or more;
//   then word by word: MsgPalavraLonga more than 20 characters,
//   MsgCaracteresRepetidos three equal consecutive characters
//   (case-sensitive) — except a last word "III".
bool ValidaNome(QString& nome, CodigoMensagem& codigo);
