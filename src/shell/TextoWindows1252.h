#pragma once
// What a stored text may hold: only characters printable in Windows-1252,
// the code page of the record files, so that no entry can break a
// fixed-width line (no control characters, nothing outside the code page).
#include <QChar>
#include <QString>
#include <optional>

// The Windows-1252 byte of the character, or -1 when the code page has none.
int CodigoWindows1252(QChar c);

// The character of a Windows-1252 byte; 0 for the bytes the code page
// leaves unused.
char16_t CaractereWindows1252(unsigned char byte);

// Printable in Windows-1252: not a control character and in the code page.
bool CaractereAceitavel(QChar c);

// True when every character is acceptable; otherwise false and, when
// `motivo` is given, a Portuguese sentence telling which character failed.
bool TextoAceitavel(const QString& texto, QString* motivo = nullptr);

// Entry check of a typed text: shows the reason as a warning and aborts
// (AbortoSilencioso) when the text is not acceptable.
void ExigeTextoAceitavel(const QString& texto);

// A key typed into an edit that holds `comprimento` characters, with or
// without a selection, at most `maximo`: the character upper-cased (kept
// as typed when its capital is outside the code page), or nullopt when it
// must be dropped because the edit is full. "#", "$", "%", "'", "." and
// backspace always pass.
std::optional<QChar> FiltraTecla(QChar tecla, int comprimento, bool haSelecao, int maximo);
