#pragma once
// The rows that hang on one asset item: their deletion and renumbering.
#include <QString>

class TTabela;

// Filters the table to the item (the filter stays) and deletes its rows,
// all or nothing.
void ExcluiLinhasItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item);

// Moves the rows of item `antigo` to item `novo`, all or nothing; the
// table is left filtered to the old number (so empty).
void RenumeraLinhasItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& antigo,
                        const QString& novo);
