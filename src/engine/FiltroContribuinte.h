#pragma once
// The filter text of one taxpayer's rows: NR_CPF = '12345678909'.
#include "store/FiltroTabela.h"

#include <QString>

inline QString FiltroContribuinte(const QString& cpf)
{
    return QStringLiteral("NR_CPF = ") + ValorFiltro(cpf);
}
