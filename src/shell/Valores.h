#pragma once
// Money and numbers: the cents rule of the calculations, the cleaning of
// typed numbers with the program's limits, and small numeric helpers.
#include <QString>
#include <QtGlobal>

class QObject;

// Text shown when a typed amount is out of the program's range.
inline constexpr const char* kTextoValorExcede = "Valor excede o máximo permitido pelo programa";

// The cents rule applied at every step of the calculations: x rounded half
// away from zero at the fourth decimal, then cut toward zero to cents.
// 10.12999 → 10.13, 10.125 → 10.12, −10.125 → −10.12, 2.99995 → 3.00.
double TruncaDuasCasas(double x);

// |b − a| < 0.000001.
bool IguaisAproximado(double a, double b);

// A typed number reduced to C notation ("1234.5"): a leading "-", the digits
// and the first "," (as ".") are kept, at most two decimals, at most 18
// characters before a separator; everything else is dropped. Empty when
// nothing convertible is left. A value not strictly between −10 000 000 000
// and 100 000 000 000 shows kTextoValorExcede and aborts (AbortoSilencioso).
QString LimpaNumero(const QString& texto);

// LimpaNumero converted; 0 when nothing convertible is left.
double ValorTexto(const QString& texto);

// The amount a money field stores for the typed text: "." are thousands
// separators, "," the decimal comma; kept to four decimals, truncated, with
// the limits of LimpaNumero applied to the amount in cents. Empty gives 0.
// Shows a message and aborts for a text that is not a number, for an
// amount out of range and (message 16, about `form`) for a negative amount.
double ValorDigitado(const QString& texto, QObject* form = nullptr);

// Decimal text of the number padded with "0" on the left to `largura`, or
// cut on the left when longer (123, 2 → "23").
QString ZerosAEsquerda(qint64 numero, int largura);

int Maior(int a, int b);
