#pragma once
// Exemption tests shared by the three kinds of asset.
#include <QDate>
#include <QString>

// Small-value limits by alienation date: up to 15/06/2005 inclusive, later.
inline constexpr double kLimitePequenoValorAte2005 = 20000.00;
inline constexpr double kLimitePequenoValor = 35000.00;
// Small-value limit of shares traded over the counter.
inline constexpr double kLimitePequenoValorAcoes = 20000.00;
// Single property sold for at most this amount.
inline constexpr double kLimiteUnicoImovel = 440000.00;

// True when the answer about the month's total is exactly "N" and the value
// is within the limit of the date. An empty date gets the older limit.
bool EhPequenoValor(const QString& indicadorBaixo, const QDate& dataAlienacao, double valor);

// EhPequenoValor on truncated(valor + adicao): an exchange adds the value of
// the property received to the cash adjustment.
bool EhPequenoValorImovel(const QString& indicadorBaixo, const QDate& dataAlienacao, double adicao, double valor);

// Both answers ("another property?", "another sale in five years?") are
// exactly "N" and truncated(valor + adicao) is within kLimiteUnicoImovel.
bool EhUnicoImovel(const QString& indicadorOutroImovel, const QString& indicadorOutraAlienacao, double adicao,
                   double valor);
