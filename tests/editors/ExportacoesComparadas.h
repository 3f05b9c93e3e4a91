#pragma once
// What the statement editors stored, exported by the batch program as
// built, set against the export of the same taxpayer once it went through
// a backup and a restore into an empty data directory; and the
// verification of what the editors stored.
#include <QString>
#include <QStringList>

struct ExportacoesComparadas {
    // The statement lines (types 60 to 68) of each export, in file order,
    // without their line ends.
    QStringList daJanela;
    QStringList daCopia;
    // "verificar" over the data the editors wrote: exit status and output.
    int statusVerificacao = -1;
    QString verificacao;
};

// Backs the taxpayer of `dados` up, restores it into a new data directory
// and exports both, all of it inside `pasta` (a folder of the test's own).
// A command that fails leaves its lines empty and warns with its output.
ExportacoesComparadas ComparaExportacoes(const QString& dados, const QString& cpf, const QString& pasta);
