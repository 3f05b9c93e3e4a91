#include "shell/Convencoes.h"

#include "shell/NumeroDecimal.h"

#include <QLocale>
#include <algorithm>
#include <clocale>
#include <cmath>

void FixaConvencoes()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    std::setlocale(LC_NUMERIC, "C");
}

namespace {

constexpr int kMaisCasasDiretas = 4;
constexpr double kEscalas[kMaisCasasDiretas + 1] = {1, 10, 100, 1000, 10000};

}  // namespace

QString FormataValor(double valor, int casas)
{
    if (!std::isfinite(valor))
        return {};
    // Nearly every figure shown is a whole number of the units shown (cents
    // of an amount cut to cents). Below 10^11 the 17-digit form of such a
    // figure strays from it by less than 10^-5, far less than the half unit
    // where the rounding would turn, so its text is that number's. The
    // others are rounded on their written digits.
    if (casas >= 0 && casas <= kMaisCasasDiretas && std::fabs(valor) < 1e11) {
        const double unidades = std::round(valor * kEscalas[casas]);
        if (unidades / kEscalas[casas] == valor)
            return NumeroDecimal::deUnidades(qint64(unidades), casas).texto(casas, kSeparadorDecimal, kSeparadorMilhar);
    }
    return NumeroDecimal::deDouble(valor).arredondado(casas).texto(casas, kSeparadorDecimal, kSeparadorMilhar);
}

QString FormataMoeda(double valor, int casas)
{
    QString texto = FormataValor(valor, casas);
    const bool negativo = texto.startsWith(u'-');
    if (negativo)
        texto.remove(0, 1);
    return (negativo ? QStringLiteral("-") : QString()) + QString::fromLatin1(kSimboloMoeda) + texto;
}

std::optional<double> LeValor(const QString& texto)
{
    QString t = texto.trimmed();
    bool negativo = false;
    if (t.startsWith(u'-')) {
        negativo = true;
        t.remove(0, 1);
    }
    if (t.startsWith(QLatin1String(kSimboloMoeda)))
        t.remove(0, 2);
    t.remove(kSeparadorMilhar);
    if (t.startsWith(u'-'))
        return std::nullopt;
    const auto numero = NumeroDecimal::deTexto(t, kSeparadorDecimal);
    if (!numero)
        return std::nullopt;
    const double v = numero->paraDouble();
    return negativo && v != 0 ? -v : v;
}
