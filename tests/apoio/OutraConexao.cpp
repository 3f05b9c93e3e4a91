/*
 * Opens its own read-write SQLite connection without creating the file, and waits up to esperaMs
 * on locks. It runs the SQL with sqlite3_exec, returns the error text, and closes the handle on
 * every path.
 */
#include "OutraConexao.h"

#include "store/BancoDados.h"
#include "store/ConsultaSqlite.h"

#include <sqlite3.h>

QString ExecutaEmOutraConexao(const QString& diretorio, const QString& sql, int esperaMs)
{
    sqlite3* db = nullptr;
    const QByteArray caminho = BancoDados::caminhoBanco(diretorio).toUtf8();
    QString erro;
    if (sqlite3_open_v2(caminho.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, esperaMs);
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            erro = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        erro = TextoErroSqlite(db, SQLITE_NOMEM);
    }
    sqlite3_close(db);
    return erro;
}
