#pragma once
// The digits of a numeric field and back.
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <optional>

// The digits written for a value already multiplied by its decimals: a
// negative value gives "0"; the value is rounded half away from zero to one
// decimal on its shortest decimal form, and that decimal is dropped, so
// 1234.49 → "1234", 1234.95 → "1235" (a binary residue such as
// 1234.4999999999998 reads as what it stands for). nullopt for NaN or an
// infinity.
std::optional<QByteArray> DigitosDoNumero(double escalado);

// The number of a field made only of decimal digits; nullopt for an empty
// field or any other character.
std::optional<double> ValorDosDigitos(QByteArrayView digitos);
std::optional<double> ValorDosDigitos(QStringView digitos);
