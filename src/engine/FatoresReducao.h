#pragma once
// Reduction percentages of real-estate gains: by year of acquisition
// (Lei 7.713/88, art. 18) and the factors FR1 and FR2 (Lei 11.196/05, art. 40).
#include <QDate>
#include <QString>

// 5 × (89 − yy) kept within 0…100, yy being the year past 1900: 1988 gives
// 5, 1969 and earlier 100, 1989 and later 0. A year below 1900 (the empty
// date's 1899) gives 0; an empty text counts as the year 0.
double PercentualReducaoLei7713(const QString& ano);

// Calendar months from the start date's month to the end date's month, both
// included; 0 when the start month is after the end month.
int ContaMeses(const QDate& inicio, const QDate& fim);

struct FatoresReducao {
    double fr1 = 0;  // percent, two decimals, cut
    double fr2 = 0;
};

// FR1 runs monthly at 0,6 % from the acquisition (not before January 1996)
// to November 2005, FR2 at 0,35 % from December 2005 (or the acquisition
// month, when later) to the alienation month. Nothing for an alienation up
// to 15/06/2005.
FatoresReducao CalculaFatoresReducao(const QDate& alienacao, const QDate& aquisicao);
