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

QString FormataValor(double valor, int casas)
{
    if (!std::isfinite(valor))
        return {};
    return NumeroDecimal::deDouble(valor)
        .arredondado(casas)
        .texto(casas, kSeparadorDecimal, kSeparadorMilhar);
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
