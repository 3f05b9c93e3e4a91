/*
 * Turns scaled figures into the digit text of numeric fields and reads such text back. A whole
 * value under 2^53 goes out as its integer; any other value is printed in fixed form and rounded
 * on its first two fraction digits. Reading accepts ASCII digits only.
 */
#include "records/NumeroDoRegistro.h"

#include <charconv>
#include <cmath>

namespace {

// "1299" → "1300".
QByteArray MaisUm(QByteArray inteiro)
{
    // The carry runs from the last digit leftward, each 9 turning to 0; all nines, as "999", end
    // as "000" and take a leading 1, giving "1000".
    for (qsizetype i = inteiro.size() - 1; i >= 0; --i) {
        if (inteiro[i] != '9') {
            ++inteiro[i];
            return inteiro;
        }
        inteiro[i] = '0';
    }
    return '1' + inteiro;
}

}  // namespace

std::optional<QByteArray> DigitosDoNumero(double escalado)
{
    if (!std::isfinite(escalado))
        return std::nullopt;
    if (escalado <= 0)
        return QByteArray("0");
    // A whole number (most figures once in cents) has no fraction to round.
    if (escalado < 9007199254740992.0 && std::floor(escalado) == escalado)
        return QByteArray::number(qint64(escalado));
    // Large enough for the fixed form of a finite double, whose integer part runs to 309 digits.
    char buffer[512];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, escalado, std::chars_format::fixed);
    const QByteArray texto(buffer, r.ptr - buffer);
    const qsizetype ponto = texto.indexOf('.');
    QByteArray inteiro = ponto < 0 ? texto : texto.left(ponto);
    const QByteArray fracao = ponto < 0 ? QByteArray() : texto.mid(ponto + 1);
    // Rounding to one decimal reaches the next unit only from .95 on.
    if (fracao.size() >= 2 && fracao[0] == '9' && fracao[1] >= '5')
        inteiro = MaisUm(inteiro);
    return inteiro;
}

namespace {

int CodigoDe(char c) { return static_cast<unsigned char>(c); }

int CodigoDe(QChar c) { return c.unicode(); }

template <typename Texto> std::optional<double> ValorDosDigitosDe(Texto digitos)
{
    // An empty field is refused, not read as zero.
    if (digitos.isEmpty())
        return std::nullopt;
    double valor = 0;
    for (const auto c : digitos) {
        const int codigo = CodigoDe(c);
        if (codigo < '0' || codigo > '9')
            return std::nullopt;
        // Summed in a double, so a field longer than about sixteen digits loses exactness instead
        // of overflowing.
        valor = valor * 10 + (codigo - '0');
    }
    return valor;
}

}  // namespace

std::optional<double> ValorDosDigitos(QByteArrayView digitos) { return ValorDosDigitosDe(digitos); }

std::optional<double> ValorDosDigitos(QStringView digitos) { return ValorDosDigitosDe(digitos); }
