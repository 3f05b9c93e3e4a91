#pragma once
// The bytes of the record files: Windows-1252, one byte per character.
// Writing only takes texts that TextoAceitavel passes (no control
// characters, nothing outside the code page); the callers check first.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bytes of an acceptable text (a character without a byte gives "?",
// which the callers' check rules out).
QByteArray CodificaWindows1252(const QString& texto);
// The same bytes written at `destino`, one for each character of `texto`.
void CodificaWindows1252Em(QStringView texto, char* destino);

// The text of the bytes; a byte the code page leaves unused gives U+FFFD.
QString DecodificaWindows1252(QByteArrayView bytes);

// A byte that may stand in a line: printable in Windows-1252 (not a control
// character, not one of the unused bytes of 0x80..0x9F).
bool ByteImprimivel(unsigned char byte);
