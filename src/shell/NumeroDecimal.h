#pragma once
// A finite decimal number held as its written digits. Money is rounded, cut
// and shifted on these digits rather than in binary, so that 1234.567 × 100
// is 123456.7 and never 123456.69999…, and so that the result never depends
// on the machine's locale.
#include <QString>
#include <QStringView>
#include <optional>
#include <string>

class NumeroDecimal {
public:
    NumeroDecimal() = default;

    // The double written with 17 significant digits, correctly rounded: the
    // shortest precision that tells every double apart, and the one the
    // program's cents rule is defined on. Not for NaN or infinities.
    static NumeroDecimal deDouble(double x);

    // `unidades` of 10^-casas, exactly (casas ≥ 0).
    static NumeroDecimal deUnidades(qint64 unidades, int casas);

    // "[-]digits[<separador>digits]" with at least one digit; nothing else,
    // not even blanks. nullopt otherwise.
    static std::optional<NumeroDecimal> deTexto(QStringView texto, QChar separador);

    bool negativo() const { return negativo_ && !zero(); }
    bool zero() const;
    int casasDecimais() const { return int(fracao_.size()); }
    int digitosInteiros() const { return int(inteiro_.size()); }

    // Rounded half away from zero to `casas` decimals.
    NumeroDecimal arredondado(int casas) const;
    // Cut toward zero after `casas` decimals.
    NumeroDecimal cortado(int casas) const;
    // Multiplied by 10^casas (negative: divided), exactly.
    NumeroDecimal deslocado(int casas) const;

    // The nearest double (zero is always +0).
    double paraDouble() const;

    // Grouped text: `casas` decimals (padded with zeros, extra ones cut),
    // `decimal` before them, `milhar` between thousands (null: no grouping).
    QString texto(int casas, QChar decimal, QChar milhar) const;
    // Plain text with "." as decimal point and only the decimals held.
    QString textoC() const;

private:
    bool negativo_ = false;
    std::string inteiro_ = "0";  // no leading zeros except a lone "0"
    std::string fracao_;         // digits after the point, as held

    void normaliza();
};
