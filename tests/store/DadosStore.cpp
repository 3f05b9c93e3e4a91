/*
 * Helpers for the table-layer fixture. Each one opens its own table object on the fixture's
 * directory, so reads and writes go through the same path the program uses.
 */
#include "DadosStore.h"

#include "OutraConexao.h"

std::unique_ptr<TTabela> DadosStore::abre(const QString& tabela, const QString& filtro)
{
    auto t = std::make_unique<TTabela>();
    t->defineDiretorio(dir());
    t->defineNomeTabela(tabela);
    t->abre();
    // The filter is set only after abre, and only when one is given, so an empty filter leaves
    // every row visible.
    if (!filtro.isEmpty()) {
        t->defineFiltro(filtro);
        t->defineFiltrado(true);
    }
    return t;
}

void DadosStore::insere(const QString& tabela, const QMap<QString, QVariant>& valores)
{
    auto t = abre(tabela);
    t->acrescenta();
    for (auto it = valores.begin(); it != valores.end(); ++it)
        t->campo(it.key()).defineValor(it.value());
    // Writing happens here, so when this returns the row is stored or the call has thrown.
    t->grava();
}

QStringList DadosStore::coluna(const QString& tabela, const QString& campo, const QString& filtro)
{
    auto t = abre(tabela, filtro);
    QStringList r;
    // Rows come in the table's primary order because abre sets no other index.
    for (t->primeiro(); !t->fim(); t->proximo())
        r << t->campo(campo).comoTexto();
    return r;
}

void DadosStore::executaSql(const QString& diretorio, const QString& sql)
{
    // An empty text means the other connection ran the SQL; any error text shows up in the failed
    // expectation.
    EXPECT_EQ(ExecutaEmOutraConexao(diretorio, sql), QString());
}
