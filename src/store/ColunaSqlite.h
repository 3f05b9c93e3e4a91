#pragma once
// One column of a row under an SQLite statement, read as the table objects
// keep it: the value as the Qt driver would give it, and the in-memory
// value of a field (ValorDeSql) made straight from the column.
#include "store/Campo.h"

#include <QVariant>

struct sqlite3_stmt;

// What QSqlQuery::value gives for the column: qlonglong, double, QString,
// QByteArray, or a null QString for NULL.
QVariant ValorBrutoDaColuna(sqlite3_stmt* st, int coluna);

// ValorDeSql(tipo, ValorBrutoDaColuna(st, coluna)), without the way
// through the driver's value for the usual storage of each type.
QVariant ValorCampoDaColuna(TipoCampo tipo, sqlite3_stmt* st, int coluna);
