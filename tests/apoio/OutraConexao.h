#pragma once
// SQL run on a data directory's database through a connection of its own,
// as another program would run it beside the program's connection.
#include <QString>

// SQLite's error text; empty when every statement of `sql` ran. The
// connection waits up to `esperaMs` for a lock another one holds.
QString ExecutaEmOutraConexao(const QString& diretorio, const QString& sql, int esperaMs = 5000);
