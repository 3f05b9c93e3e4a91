/*
 * Turns acquisition years and dates into reduction percentages, counting whole calendar months,
 * reading empty dates as 30/12/1899 and cutting results to two decimals.
 */
#include "engine/FatoresReducao.h"

#include "engine/DatasCalculo.h"

#include <algorithm>
#include <cmath>

double PercentualReducaoLei7713(const QString& ano)
{
    // "1988" and "88" both give 88; "1899" stays 1899 and clamps to 0.
    int n = ano.trimmed().toInt();  // empty or not a number: 0
    if (n >= 1900)
        n -= 1900;
    return std::clamp(5.0 * (89 - n), 0.0, 100.0);
}

int ContaMeses(const QDate& inicio, const QDate& fim)
{
    const QDate a = DataOuVazia(inicio);
    const QDate b = DataOuVazia(fim);
    // January to November 2005 gives 24071 − 24061 + 1 = 11.
    const int meses = (b.year() * 12 + b.month()) - (a.year() * 12 + a.month()) + 1;
    return std::max(meses, 0);
}

namespace {

// trunc((1 − 1/taxa^meses) × 10000) / 100: two decimals, cut, never rounded.
double PercentualAcumulado(double taxa, int meses) { return std::trunc((1 - 1 / std::pow(taxa, meses)) * 10000) / 100; }

}  // namespace

FatoresReducao CalculaFatoresReducao(const QDate& alienacao, const QDate& aquisicao)
{
    FatoresReducao f;
    const QDate v = DataOuVazia(alienacao);
    if (v <= QDate(2005, 6, 15))
        return f;
    QDate q = DataOuVazia(aquisicao);
    if (q < QDate(1996, 1, 1))
        q = QDate(1996, 1, 1);
    // An acquisition dated 30/11/2005 itself takes the else branch, so its FR2 counts from
    // November 2005 and FR1 stays 0.
    if (q < QDate(2005, 11, 30)) {
        // Example: 12 months at 1.006 give 1 − 1/1.074424 = 0.069268, ×10000 = 692.68, cut to
        // 6.92.
        f.fr1 = PercentualAcumulado(1.006, ContaMeses(q, QDate(2005, 11, 30)));
        f.fr2 = PercentualAcumulado(1.0035, ContaMeses(QDate(2005, 12, 1), v));
    } else {
        f.fr2 = PercentualAcumulado(1.0035, ContaMeses(q, v));
    }
    return f;
}
