/*
 * Implements arithmetic on digit strings. Each factory fills a sign, integer digits and fraction
 * digits, then normaliza strips leading integer zeros. Each operation copies the value and edits
 * those strings. Trailing fraction zeros are never trimmed, so how many decimals are held depends
 * on the source. A negative zero can be stored, but negativo() and paraDouble() hide it.
 */
#include "shell/NumeroDecimal.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

bool digito(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

NumeroDecimal NumeroDecimal::deDouble(double x)
{
    // to_chars writes the exact binary value correctly rounded to 17
    // significant digits, whatever the locale: "d.dddddddddddddddde±XX".
    char buf[64];
    // Scientific format with precision 16 gives one digit before the point and 16 after. For 0.1
    // this is "1.0000000000000001e-01".
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 16);
    const std::string s(buf, r.ptr);

    NumeroDecimal n;
    std::size_t i = 0;
    if (s[i] == '-') {
        n.negativo_ = true;
        ++i;
    }
    const std::size_t e = s.find('e');
    std::string mantissa = s.substr(i, e - i);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const int expoente = std::atoi(s.c_str() + e + 1);

    // Value = 0.mantissa × 10^(expoente + 1).
    const int inteiros = expoente + 1;
    if (inteiros <= 0) {
        n.inteiro_ = "0";
        n.fracao_ = std::string(std::size_t(-inteiros), '0') + mantissa;
    } else if (inteiros >= int(mantissa.size())) {
        n.inteiro_ = mantissa + std::string(std::size_t(inteiros) - mantissa.size(), '0');
    } else {
        n.inteiro_ = mantissa.substr(0, std::size_t(inteiros));
        n.fracao_ = mantissa.substr(std::size_t(inteiros));
    }
    n.normaliza();
    return n;
}

std::optional<NumeroDecimal> NumeroDecimal::deTexto(QStringView texto, QChar separador)
{
    NumeroDecimal n;
    qsizetype i = 0;
    if (i < texto.size() && texto[i] == u'-') {
        n.negativo_ = true;
        ++i;
    }
    std::string inteiro, fracao;
    bool viuSeparador = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // Only ASCII digits are accepted. A second separator, a sign after the start, a blank or
        // any other character rejects the whole text.
        if (digito(c))
            (viuSeparador ? fracao : inteiro) += char(c.unicode());
        else if (c == separador && !viuSeparador)
            viuSeparador = true;
        else
            return std::nullopt;
    }
    // A lone sign or separator has no digits and is rejected. With separator ',' the text "-,5"
    // gives integer "0", fraction "5", negative.
    if (inteiro.empty() && fracao.empty())
        return std::nullopt;
    n.inteiro_ = inteiro.empty() ? "0" : inteiro;
    n.fracao_ = fracao;
    n.normaliza();
    return n;
}

NumeroDecimal NumeroDecimal::deUnidades(qint64 unidades, int casas)
{
    NumeroDecimal n;
    n.negativo_ = unidades < 0;
    // Negating in unsigned arithmetic keeps the most negative qint64 from overflowing.
    const quint64 magnitude = n.negativo_ ? 0 - quint64(unidades) : quint64(unidades);
    std::string digitos = std::to_string(magnitude);
    const std::size_t decimais = std::size_t(std::max(casas, 0));
    // Padding to one more digit than the decimals leaves an integer digit. For example, 5 with 2
    // casas becomes "005", which splits into "0" and "05".
    if (digitos.size() <= decimais)
        digitos.insert(0, decimais + 1 - digitos.size(), '0');
    n.inteiro_ = digitos.substr(0, digitos.size() - decimais);
    n.fracao_ = digitos.substr(digitos.size() - decimais);
    n.normaliza();
    return n;
}

void NumeroDecimal::normaliza()
{
    const auto primeiro = inteiro_.find_first_not_of('0');
    inteiro_ = primeiro == std::string::npos ? "0" : inteiro_.substr(primeiro);
}

bool NumeroDecimal::zero() const { return inteiro_ == "0" && fracao_.find_first_not_of('0') == std::string::npos; }

NumeroDecimal NumeroDecimal::cortado(int casas) const
{
    NumeroDecimal n = *this;
    if (int(n.fracao_.size()) > casas)
        n.fracao_.resize(std::size_t(std::max(casas, 0)));
    return n;
}

NumeroDecimal NumeroDecimal::arredondado(int casas) const
{
    if (int(fracao_.size()) <= casas)
        return *this;
    NumeroDecimal n = cortado(casas);
    // Only the first dropped digit decides the rounding. The sign is kept apart from the digits,
    // so 0.125 rounds to 0.13 and -0.125 to -0.13.
    if (fracao_[std::size_t(casas)] < '5')
        return n;
    // Add one unit of the last kept place to the magnitude, carrying left
    // through the decimals and then the integer digits.
    std::string digitos = n.inteiro_ + n.fracao_;
    int k = int(digitos.size()) - 1;
    for (; k >= 0 && digitos[std::size_t(k)] == '9'; --k)
        digitos[std::size_t(k)] = '0';
    // All nines carry into a new leading digit. For example, 9.996 to 2 places makes "999" into
    // "1000", which splits into "10" and "00".
    if (k < 0)
        digitos.insert(digitos.begin(), '1');
    else
        ++digitos[std::size_t(k)];
    const std::size_t inteiros = digitos.size() - n.fracao_.size();
    n.inteiro_ = digitos.substr(0, inteiros);
    n.fracao_ = digitos.substr(inteiros);
    n.normaliza();
    return n;
}

NumeroDecimal NumeroDecimal::deslocado(int casas) const
{
    NumeroDecimal n = *this;
    if (casas > 0) {
        std::string fracao = n.fracao_;
        // Shifting right moves fraction digits into the integer and pads with zeros, so 1.5
        // shifted by 2 is 150.
        if (int(fracao.size()) < casas)
            fracao.append(std::size_t(casas) - fracao.size(), '0');
        n.inteiro_ += fracao.substr(0, std::size_t(casas));
        n.fracao_ = fracao.substr(std::size_t(casas));
    } else if (casas < 0) {
        const std::size_t k = std::size_t(-casas);
        std::string inteiro = n.inteiro_;
        // Shifting left pads the integer with leading zeros first. For example, 5 shifted by -2
        // leaves integer "" (which normaliza makes "0") and fraction "05".
        if (inteiro.size() < k)
            inteiro.insert(0, k - inteiro.size(), '0');
        n.fracao_ = inteiro.substr(inteiro.size() - k) + n.fracao_;
        n.inteiro_ = inteiro.substr(0, inteiro.size() - k);
    }
    n.normaliza();
    return n;
}

double NumeroDecimal::paraDouble() const
{
    // Zero returns early, so a stored negative zero never yields -0.0.
    if (zero())
        return 0.0;
    const std::string s = (negativo_ ? "-" : "") + inteiro_ + (fracao_.empty() ? "" : "." + fracao_);
    double x = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), x);
    return x;
}

QString NumeroDecimal::texto(int casas, QChar decimal, QChar milhar) const
{
    QString r;
    if (negativo())
        r += u'-';
    const std::size_t n = inteiro_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes before each digit whose count of remaining digits is a multiple of
        // three, so 1234567 with '.' gives 1.234.567.
        if (!milhar.isNull() && i > 0 && (n - i) % 3 == 0)
            r += milhar;
        r += QChar(inteiro_[i]);
    }
    if (casas > 0) {
        r += decimal;
        for (int i = 0; i < casas; ++i)
            r += QChar(i < int(fracao_.size()) ? fracao_[std::size_t(i)] : '0');
    }
    return r;
}

QString NumeroDecimal::textoC() const { return texto(int(fracao_.size()), u'.', QChar()); }
