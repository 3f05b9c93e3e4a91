#pragma once
// One column of a row under an SQLite statement, read as the table objects
// keep it: the value as a QVariant of its storage class, and the in-memory
// value of a field (ValorDeSql) made straight from the column.
#include "store/Campo.h"

#include <QString>
#include <QVariant>
#include <vector>

struct sqlite3_stmt;

// The column by its storage class: qlonglong, double, QString, QByteArray,
// or a null QString for NULL.
QVariant ValorBrutoDaColuna(sqlite3_stmt* st, int coluna);

// The text of each column in the last row a read gave: the rows of one read
// repeat the same texts (a taxpayer's number, an item's) row after row, and
// an equal text shares the one already made.
class TextosRepetidos {
public:
    QString texto(sqlite3_stmt* st, int coluna);

private:
    std::vector<QString> ultimos_;
};

// ValorDeSql(tipo, ValorBrutoDaColuna(st, coluna)), without the way
// through the raw value for the usual storage of each type.
QVariant ValorCampoDaColuna(TipoCampo tipo, sqlite3_stmt* st, int coluna, TextosRepetidos* repetidos = nullptr);
