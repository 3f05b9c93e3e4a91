#pragma once
// The SQL text of the few statements a table object runs. Names come from
// the table definitions only; values are always bound.
#include <QString>
#include <QStringList>

struct DefinicaoTabela;

class ComandosTabela {
public:
    // rowid, then every field in table order.
    static QString seleciona(const DefinicaoTabela& t, const QString& condicao, const QStringList& ordem);
    // One rowid, then the values of `condicao` when it is given.
    static QString selecionaLinha(const DefinicaoTabela& t, const QString& condicao = {});
    // The rowids, among `vizinhos` bound ones, of the rows that come before
    // a row with the bound index values and rowid in `ordem` (then rowid).
    // Binds the index values, the rowid, then the neighbours' rowids.
    static QString anteriores(const DefinicaoTabela& t, const QStringList& ordem, int vizinhos);
    static QString insere(const DefinicaoTabela& t);
    static QString atualiza(const DefinicaoTabela& t);  // every field, then the rowid
    static QString exclui(const DefinicaoTabela& t);
    // Every row that meets `condicao` (all rows when it is empty).
    static QString excluiOnde(const DefinicaoTabela& t, const QString& condicao);
    static QString proximaOrdem(const DefinicaoTabela& t);
    static QString cria(const DefinicaoTabela& t);
    static QStringList criaIndices(const DefinicaoTabela& t);
    static QString nome(const QString& identificador);  // quoted identifier
};
