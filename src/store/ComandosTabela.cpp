/*
 * Builds the SQL text for a table definition: column lists in table order after rowid, ORDER BY
 * keys with the names' collation where a field asks for it, and a keyset query that tells which of
 * a set of rows sort before a given row. Identifiers are double-quoted. Conditions are pasted in
 * as given, and values stay as ? placeholders.
 */
#include "store/ComandosTabela.h"

#include "store/Esquema.h"
#include "store/OrdemNomes.h"
#include "store/ValorCampo.h"

#include <QHash>

namespace {

QString listaCampos(const DefinicaoTabela& t, const QString& sufixo = {})
{
    QStringList r;
    for (const auto& c : t.campos)
        r << ComandosTabela::nome(c.nome) + sufixo;
    return r.join(QStringLiteral(", "));
}

QString listaNomes(const QStringList& nomes)
{
    QStringList r;
    for (const auto& n : nomes)
        r << ComandosTabela::nome(n);
    return r.join(QStringLiteral(", "));
}

// A field as ORDER BY and the comparisons rank it: names in the names'
// collation, everything else by its value or bytes.
QString colacao(const DefinicaoTabela& t, const QString& campo)
{
    const int i = t.posicaoCampo(campo);
    // An unknown field name gets no collation and sorts by the default comparison.
    if (i >= 0 && t.campos[i].ordemDeNomes)
        return QStringLiteral(" COLLATE ") + QLatin1String(kColacaoNomes);
    return {};
}

}  // namespace

QString ComandosTabela::nome(const QString& identificador) { return u'"' + identificador + u'"'; }

QString ComandosTabela::seleciona(const DefinicaoTabela& t, const QString& condicao, const QStringList& ordem)
{
    // Column 0 is rowid, so field i is column i + 1 of each row.
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(listaCampos(t), nome(t.nome));
    if (!condicao.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicao;
    // rowid breaks ties, so rows equal in the index keep their entry order.
    QStringList chaves;
    for (const auto& c : ordem)
        chaves << nome(c) + colacao(t, c);
    chaves << QStringLiteral("rowid");
    return sql + QStringLiteral(" ORDER BY ") + chaves.join(QStringLiteral(", "));
}

QString ComandosTabela::selecionaLinha(const DefinicaoTabela& t, const QString& condicao)
{
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = ?").arg(listaCampos(t), nome(t.nome));
    if (!condicao.isEmpty())
        sql += QStringLiteral(" AND (%1)").arg(condicao);
    return sql;
}

QString ComandosTabela::anteriores(const DefinicaoTabela& t, const QStringList& ordem, int vizinhos)
{
    // ORDER BY puts NULL before everything and compares the rest with <;
    // a field decides only when the ones before it are equal (IS: NULL IS NULL).
    QStringList colunas;
    QStringList marcas;
    QStringList termos;
    QStringList iguais;
    // With ordem {A, B}, the terms are: A smaller; A equal and B smaller; A and B equal and rowid
    // smaller. Any one true term puts t before the given row.
    for (qsizetype i = 0; i < ordem.size(); ++i) {
        const QString campo = QStringLiteral("t.") + nome(ordem[i]);
        // The collation goes on the bound value. In SQLite, an explicit COLLATE on either operand
        // decides the comparison, for < and IS alike.
        const QString valor = QStringLiteral("n.c%1").arg(i) + colacao(t, ordem[i]);
        colunas << QStringLiteral("c%1").arg(i);
        marcas << QStringLiteral("?");
        const QString menor = QStringLiteral("((%1 IS NULL AND %2 IS NOT NULL) OR %1 < %2)").arg(campo, valor);
        termos << (iguais + QStringList{menor}).join(QStringLiteral(" AND "));
        iguais << QStringLiteral("%1 IS %2").arg(campo, valor);
    }
    termos << (iguais + QStringList{QStringLiteral("t.rowid < n.r")}).join(QStringLiteral(" AND "));
    colunas << QStringLiteral("r");
    marcas << QStringLiteral("?");
    QStringList marcasVizinhos;
    for (int i = 0; i < vizinhos; ++i)
        marcasVizinhos << QStringLiteral("?");
    // The VALUES placeholders come before those of IN in the text, which fixes the binding order:
    // the index values c0 onward, the rowid r, then the neighbours.
    return QStringLiteral("WITH n(%1) AS (VALUES (%2)) SELECT t.rowid FROM %3 AS t, n WHERE t.rowid IN (%4) AND ((%5))")
        .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")), nome(t.nome),
             marcasVizinhos.join(QStringLiteral(", ")), termos.join(QStringLiteral(") OR (")));
}

QString ComandosTabela::insere(const DefinicaoTabela& t)
{
    // Asked for every row a restore appends: made once per table (the
    // definitions live as long as the program).
    thread_local QHash<const DefinicaoTabela*, QString> feitos;
    // The cache is keyed by the definition's address, and an empty string marks one not built yet.
    QString& sql = feitos[&t];
    if (sql.isEmpty()) {
        QStringList marcas;
        for (qsizetype i = 0; i < t.campos.size(); ++i)
            marcas << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(nome(t.nome), listaCampos(t), marcas.join(QStringLiteral(", ")));
    }
    return sql;
}

QString ComandosTabela::atualiza(const DefinicaoTabela& t)
{
    // Every stored field is rewritten, not only the changed ones.
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(nome(t.nome), listaCampos(t, QStringLiteral(" = ?")));
}

QString ComandosTabela::exclui(const DefinicaoTabela& t)
{
    return QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(nome(t.nome));
}

QString ComandosTabela::excluiOnde(const DefinicaoTabela& t, const QString& condicao)
{
    const QString sql = QStringLiteral("DELETE FROM ") + nome(t.nome);
    return condicao.isEmpty() ? sql : sql + QStringLiteral(" WHERE ") + condicao;
}

QString ComandosTabela::proximaOrdem(const DefinicaoTabela& t)
{
    // An empty table, or one whose NR_ORDEM values are all NULL, gives 1.
    return QStringLiteral("SELECT COALESCE(MAX(\"NR_ORDEM\"), 0) + 1 FROM %1").arg(nome(t.nome));
}

QString ComandosTabela::cria(const DefinicaoTabela& t)
{
    QStringList colunas;
    // Each field gets the SQL type of its TipoCampo, plus NOT NULL when it is required.
    for (const auto& c : t.campos)
        colunas << nome(c.nome) + u' ' + TipoSql(c.tipo) + (c.obrigatorio ? QStringLiteral(" NOT NULL") : QString());
    // The key becomes one UNIQUE constraint over all its fields together, so inserting a duplicate
    // key fails.
    if (!t.chave.isEmpty())
        colunas << QStringLiteral("UNIQUE (%1)").arg(listaNomes(t.chave));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(nome(t.nome), colunas.join(QStringLiteral(", ")));
}

QStringList ComandosTabela::criaIndices(const DefinicaoTabela& t)
{
    QStringList r;
    for (const auto& i : t.indices)
        r << QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(nome(i.nome), nome(t.nome), listaNomes(i.campos));
    return r;
}
