#pragma once
// Check digits of CPF and CNPJ, postal code and digit-only texts.
#include <QString>

// CPFs refused whatever their check digits, as the program stores them.
inline constexpr const char* kCpfsInvalidos = "00000000000 11111111111 22222222222 33333333333 44444444444 55555555555 "
                                              "66666666666 77777777777 88888888888 00000000191 99999999999";

// Exactly 11 ASCII digits (no blanks, signs or punctuation), both check
// digits right, and not one of kCpfsInvalidos.
bool ValidaCpf(const QString& texto);

// Exactly 14 ASCII digits, not all zeros, both check digits right.
bool ValidaCnpj(const QString& texto);

// Eight digits.
bool ValidaCepTexto(const QString& texto);

// Every character is "0" to "9" (true for the empty text).
bool SoDigitos(const QString& texto);
