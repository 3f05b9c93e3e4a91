#pragma once
// The rows that hang on one asset item: the item filter of a table, and
// the deletion and renumbering of an item's rows.
#include <QString>

class TTabela;

// True for the tables whose item key carries the nature CD_NATUR
// (GC_APURA, GC_ALIEN), decided by the table's name in any case.
bool TabelaComNatureza(const QString& nomeTabela);

// "NR_CPF = 'cpf' AND NR_ITEM = 'item'", or with " AND CD_NATUR = 'n'"
// between them for a table with nature.
QString FiltroItemTabela(const QString& nomeTabela, const QString& cpf, const QString& natureza, const QString& item);

// Filters the table to the item (the filter stays) and deletes its rows,
// all or nothing.
void ExcluiLinhasItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item);

// Moves the rows of item `antigo` to item `novo`, all or nothing; the
// table is left filtered to the old number (so empty).
void RenumeraLinhasItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& antigo,
                        const QString& novo);
