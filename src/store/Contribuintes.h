#pragma once
// The taxpayers of the data directory (table CONTRIBU) and the removal of
// everything stored for one of them.
#include <QList>
#include <QString>
#include <QStringList>

struct Contribuinte {
    QString cpf;  // eleven digits
    QString nome;
};

// True when CONTRIBU has at least one row; false also when the data
// directory has no database to read.
bool ExisteContribuinte();

// Opens CONTRIBU of the data directory; when it cannot be opened, shows
// message 95 with the table, the folder and the reason, and returns false.
bool ContribuintesAcessiveis();

// True when CONTRIBU holds the CPF.
bool ContribuinteCadastrado(const QString& cpf);

// The stored name of the CPF; empty when it is not registered.
QString NomeContribuinte(const QString& cpf);

// Every taxpayer, in the order of the name index.
QList<Contribuinte> ListaContribuintes();

// The tables a taxpayer's rows live in, in the order they are cleared; the
// taxpayer's own row goes last.
const QStringList& TabelasDoContribuinte();

// Deletes the taxpayer's rows from every table of TabelasDoContribuinte,
// all or nothing.
void ExcluiDadosContribuinte(const QString& cpf);
