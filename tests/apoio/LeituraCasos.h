#pragma once
// The reference taxpayers of tests/dados/casos: one JSON file per
// taxpayer with its rows ("tables", and "restored_tables" as a restore
// stores them) and the figures, lines and files they must give.
#include <QJsonObject>
#include <QString>

#include <string>
#include <vector>

// Path of a file in the cases folder.
QString ArquivoCaso(const QString& nome);

// The JSON files of the folder, by name.
std::vector<std::string> ArquivosCasos();

// A case file's name as a test name: letters and digits kept, the rest "_".
std::string NomeTesteCaso(const std::string& arquivo);

// The case as read; empty when the file is missing or holds no object.
QJsonObject LeCaso(const QString& arquivo);

// Inserts the rows of one of a case's table objects ({"GC_IMOVE": [row,
// ...], ...}) into the data directory, in one transaction.
void CarregaTabelas(const QJsonObject& tabelas);
