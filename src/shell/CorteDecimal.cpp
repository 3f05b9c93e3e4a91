/*
 * Cuts a finite double to a number of decimals by writing its shortest round-trip fixed-point
 * text, cutting that decimal form and reading it back; FormataCortado shows the result through
 * FormataValor.
 */
#include "shell/CorteDecimal.h"

#include "shell/Convencoes.h"
#include "shell/NumeroDecimal.h"

#include <charconv>
#include <cmath>

namespace {

// The shortest fixed-point text that reads back as x.
std::optional<NumeroDecimal> FormaCurta(double x)
{
    char texto[400];
    const auto r = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed);
    if (r.ec != std::errc())
        return std::nullopt;
    return NumeroDecimal::deTexto(QString::fromLatin1(texto, int(r.ptr - texto)), u'.');
}

}  // namespace

double CortaCasas(double x, int casas)
{
    if (!std::isfinite(x))
        return x;
    const std::optional<NumeroDecimal> n = FormaCurta(x);
    // When no short form is produced, x comes back uncut.
    return n ? n->cortado(casas).paraDouble() : x;
}

QString FormataCortado(double x, int casas)
{
    if (!std::isfinite(x))
        return {};
    return FormataValor(CortaCasas(x, casas), casas);
}
