#pragma once
// The table-layer tests: each runs on its own DiretorioTeste, with small
// helpers to write and read rows through table objects.
#include "DiretorioTeste.h"
#include "shell/Erros.h"
#include "store/Tabela.h"

#include <QMap>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// The text of the ErroZelt (or ErroBanco) the action throws; empty when it throws none.
template <class Acao> QString TextoDoErro(Acao acao)
{
    try {
        acao();
    } catch (const ErroZelt& e) {
        return e.texto();
    }
    return {};
}

class DadosStore : public ::testing::Test {
protected:
    // The data directory.
    QString dir() const { return diretorio_.dados(); }
    // A table object of this directory, open, in its primary order.
    std::unique_ptr<TTabela> abre(const QString& tabela, const QString& filtro = {});
    // Inserts one row through a table object and writes it.
    void insere(const QString& tabela, const QMap<QString, QVariant>& valores);
    // The field of every row, in the table's primary order (filter applied when given).
    QStringList coluna(const QString& tabela, const QString& campo, const QString& filtro = {});
    // Runs SQL straight on the database file, beside the program's connection.
    static void executaSql(const QString& diretorio, const QString& sql);

    DiretorioTeste diretorio_;
};
