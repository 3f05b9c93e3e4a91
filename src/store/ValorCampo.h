#pragma once
// How a field value looks in memory, in text and in SQLite. In memory an
// empty value is a null QVariant; otherwise a text field holds a QString
// (cut to its size, no trailing blanks), money and numbers a double, dates
// a QDate, integers and shorts an int. SQLite keeps dates as 'yyyy-MM-dd'.
#include "store/Campo.h"

#include <QString>
#include <QVariant>

// The in-memory value of `valor` for a field; ErroZelt naming the field
// when it cannot be converted or is out of range.
QVariant NormalizaValorCampo(const QString& campo, TipoCampo tipo, int tamanho, const QVariant& valor);

// Dates as dd/mm/yyyy, numbers in C notation, "" when empty.
QString TextoValorCampo(TipoCampo tipo, const QVariant& valor);

// The largest value an integer or short field holds (the smallest is one
// less than its negative); 0 for the other types.
qint64 MaiorInteiroDoCampo(TipoCampo tipo);

QVariant ValorParaSql(TipoCampo tipo, const QVariant& valor);
QVariant ValorDeSql(TipoCampo tipo, const QVariant& valor);
QString TipoSql(TipoCampo tipo);
bool TipoNumerico(TipoCampo tipo);
