#pragma once
// Making a ready data directory: the database ZELT2010.DB with every table,
// its indexes, the schema version and the rows of the reference tables.
#include <QString>

// Creates the directory when needed. ErroZelt when the directory already
// holds a database (it is never touched) or anything fails; the database
// is built in a temporary file and renamed into place only when complete,
// so a failure leaves no half-made database behind.
void CriaDiretorioDados(const QString& diretorio);
