#pragma once
// The CPF arguments of the batch commands, and the "CPF... [--destino DIR]"
// list the commands that write one file per taxpayer take.
#include <QString>
#include <QStringList>

#include <optional>

struct ArgumentosCpfs {
    QStringList cpfs;
    QString destino;
};

// A CPF as the commands take it: eleven digits, nothing else.
bool EhCpfDoLote(const QString& argumento);

// Reads "CPF... [--destino DIR]" in any order; `destinoPadrao` stands when
// --destino is not given. Nothing when an argument is neither, or no CPF is
// given: the caller then shows its usage.
std::optional<ArgumentosCpfs> LeCpfsEDestino(const QStringList& args, const QString& destinoPadrao);
