#pragma once
// The table objects owned by a window, found by their object names.
#include <QString>

class QObject;
class TTabela;

// The window's table object of that name (any case), or null.
TTabela* ProcuraTabela(QObject* form, const QString& nomeObjeto);

// Writes the row of every table object of the window being edited or
// inserted, in the window's order; a database error shows message 94 with
// ": " and the table's file name, and aborts.
void GravaTabelasForm(QObject* form);

// Closes every table object of the window, in the window's order.
void FechaTabelasForm(QObject* form);

// Opens the tables of a statement editor of `tipo` (1 real estate, 2
// movable goods, 3 participation) on the data directory. A table locked by
// another program shows the SHARE message, another database error message
// 94 with the table's file name; then the tables opened so far are closed
// again and the result is false. False also when a table object is missing.
bool AbreTabelasEditor(QObject* form, int tipo);

inline constexpr const char* kTextoShare =
    "Há problemas com a configuração do SHARE ou há mais de um usuário tentando acessar os "
    "arquvios.Clique em ajuda para maiores detalhes.";
