#pragma once
// A state abbreviation checked against the state table.
#include <QString>

class TTabela;

// Upper-cases `sigla`; false when empty or not a row of `tabelaUf` (its
// SG_UF). The table must be open: otherwise shows message 64 with ": " and
// the table name and gives false. The table's filter is put back afterwards.
bool ValidaUfTabela(const QString& sigla, TTabela& tabelaUf);
