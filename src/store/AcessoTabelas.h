#pragma once
// The single-table helpers through which every part of the program opens,
// filters, sums, writes and closes its tables.
#include <QString>

class FiltroTabela;
class TTabela;

// Binds the table to DiretorioDados() and `nome`, sets the index fields
// ("NR_CPF;NR_ITEM") when given, opens it and applies `filtro` when given.
// A database error shows message 95 with ": '" + nome + "'. " and the
// store's reason, and aborts.
void AbreTabela(TTabela& tabela, const QString& nome, const QString& indice = {}, const QString& filtro = {});
// AbreTabela narrowed to `filtro` from the start: a table not open yet
// reads only the rows that pass. It ends as AbreTabela then FiltraTabela
// leave it (filtering on, the first row current).
void AbreTabelaFiltrada(TTabela& tabela, const QString& nome, const FiltroTabela& filtro, const QString& indice = {});
// AbreTabela for work that only appends rows (TTabela::abreParaAcrescentar).
void AbreTabelaParaAcrescentar(TTabela& tabela, const QString& nome);

// First row, the filter, filtering on, first row again.
void FiltraTabela(TTabela& tabela, const FiltroTabela& filtro);
void FiltraTabela(TTabela& tabela, const QString& filtro);

// Opens the table when needed and deletes every row that passes `filtro`,
// all or nothing (TTabela::excluiTodas); the filter text is left empty with
// filtering on.
void ExcluiRegistros(TTabela& tabela, const FiltroTabela& filtro);
void ExcluiRegistros(TTabela& tabela, const QString& filtro);
// The same for a table no object has open: one statement inside the
// caller's transaction, no row read.
void ExcluiLinhas(const QString& nomeTabela, const FiltroTabela& filtro);

// Σ of the field over the rows that pass the filter, each running sum
// passed through TruncaDuasCasas; the current row is kept.
double SomaCampo(TTabela& tabela, const QString& campo);

// Writes the row being edited or inserted (TTabela::grava); a database
// error shows message 95 with the table name and the reason, and aborts.
void GravaPendente(TTabela& tabela);

// GravaPendente, then the written rows are made durable.
void GravaTabela(TTabela& tabela);

// GravaPendente, closes, and clears the filter, the table name and the index.
void FechaTabela(TTabela& tabela);
