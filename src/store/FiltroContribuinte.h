#pragma once
// Narrowing a table to one taxpayer's rows, or to the rows of one of the
// taxpayer's items. The filters are built from the values, never as text
// that the table would read back.
#include "store/FiltroTabela.h"

#include <QString>

class TTabela;

// True for the tables whose item key carries the nature CD_NATUR
// (GC_APURA, GC_ALIEN), decided by the table's name in any case.
bool TabelaComNatureza(const QString& nomeTabela);

// NR_CPF = '<cpf>'.
FiltroTabela FiltroDoContribuinte(const QString& cpf);
// NR_CPF = '<cpf>' AND NR_ITEM = '<item>', with AND CD_NATUR = '<natureza>'
// between them on a table with nature.
FiltroTabela FiltroDoItem(const QString& nomeTabela, const QString& cpf, const QString& natureza, const QString& item);

// The table shows only the taxpayer's rows (filtering on), from the first
// one when it is open, or once it opens.
void FiltraContribuinte(TTabela& tabela, const QString& cpf);
// The same for one item's rows of the table.
void FiltraItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item);
