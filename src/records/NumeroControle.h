#pragma once
// The five-digit control number that closes every line of a record file.
#include <QByteArray>
#include <QByteArrayView>

// Over the first `comprimento` bytes (fewer when the text is shorter):
// Σ (byte mod 11) × weight, the weights running 1..29 and starting again;
// the last five decimal digits of the sum, left-padded with "0".
QByteArray NumeroControle(QByteArrayView texto, qsizetype comprimento);
