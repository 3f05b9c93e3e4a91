/*
 * Applies the date-dependent small-value limits and the single-property limit, accepting only an
 * exact upper-case "N" answer.
 */
#include "engine/Isencoes.h"

#include "shell/Valores.h"

bool EhPequenoValor(const QString& indicadorBaixo, const QDate& dataAlienacao, double valor)
{
    if (indicadorBaixo != QLatin1String("N"))
        return false;
    // A sale on exactly 15/06/2005 still gets 20000: 30000 sold that day is not small value, one
    // day later it is.
    const bool depoisDe2005 = dataAlienacao.isValid() && dataAlienacao > QDate(2005, 6, 15);
    return valor <= (depoisDe2005 ? kLimitePequenoValor : kLimitePequenoValorAte2005);
}

bool EhPequenoValorImovel(const QString& indicadorBaixo, const QDate& dataAlienacao, double adicao, double valor)
{
    return EhPequenoValor(indicadorBaixo, dataAlienacao, TruncaDuasCasas(valor + adicao));
}

bool EhUnicoImovel(const QString& indicadorOutroImovel, const QString& indicadorOutraAlienacao, double adicao,
                   double valor)
{
    return indicadorOutroImovel == QLatin1String("N") && indicadorOutraAlienacao == QLatin1String("N") &&
        TruncaDuasCasas(valor + adicao) <= kLimiteUnicoImovel;
}
