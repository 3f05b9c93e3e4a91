#pragma once
// The program's fixed number and date conventions: "." between thousands,
// "," before the decimals, "R$" before amounts, dates as dd/mm/yyyy. The
// texts are built here digit by digit and never depend on the machine's
// locale or regional settings.
#include <QString>
#include <optional>

inline constexpr char16_t kSeparadorMilhar = u'.';
inline constexpr char16_t kSeparadorDecimal = u',';
inline constexpr const char* kSimboloMoeda = "R$";

// Called once at start-up: the default QLocale becomes one with the same
// separators (for any widget that formats by itself) and the C library's
// numeric conventions become "C".
void FixaConvencoes();

// 1234.5 → "1.234,50" with `casas` decimals, rounded half away from zero
// on the 17-digit form of the double, as a display of a stored amount
// (an entered 1234.567 shows "1.234,57"; the calculations cut their own
// figures to cents before they are shown). Empty for NaN or infinities.
QString FormataValor(double valor, int casas = 2);

// "R$1.234,50": the symbol right before the amount, no blank; negatives
// as "-R$1.234,50".
QString FormataMoeda(double valor, int casas = 2);

// Reads "1.234,56", "-1234,5", "R$1.234,56", surrounding blanks allowed;
// every "." is taken as a thousands separator. nullopt when not a number.
std::optional<double> LeValor(const QString& texto);
