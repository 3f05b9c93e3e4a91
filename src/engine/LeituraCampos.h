#pragma once
// Reading the current row of a table for the computations: a table without
// a current row (no row passes the filter) reads as empty fields, the way
// the rules treat a missing value (0, "", empty date).
#include "store/Tabela.h"

#include <QDate>
#include <QString>

inline double LeNumero(TTabela& tabela, const QString& campo)
{
    return tabela.vazia() ? 0.0 : tabela.campo(campo).comoNumero();
}

inline QString LeTexto(TTabela& tabela, const QString& campo)
{
    return tabela.vazia() ? QString() : tabela.campo(campo).comoTexto();
}

inline QDate LeData(TTabela& tabela, const QString& campo)
{
    return tabela.vazia() ? QDate() : tabela.campo(campo).comoData();
}

// An indicator answered "S" (the lower-case form typed in old data counts).
inline bool IndicadorSim(const QString& valor)
{
    return valor == QLatin1String("S") || valor == QLatin1String("s");
}
