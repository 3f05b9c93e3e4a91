#pragma once
// A fresh data directory per test, made by CriaDiretorioDados and set as
// the program's data directory, with small helpers to write and read rows.
#include "shell/Erros.h"
#include "store/Tabela.h"

#include <QMap>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// The text of the ErroZelt (or ErroBanco) the action throws; empty when it throws none.
template <class Acao>
QString TextoDoErro(Acao acao)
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
    void SetUp() override;

    QString dir() const { return temp_.path(); }
    // A table object of this directory, open, in its primary order.
    std::unique_ptr<TTabela> abre(const QString& tabela, const QString& filtro = {});
    // Inserts one row through a table object and posts it.
    void insere(const QString& tabela, const QMap<QString, QVariant>& valores);
    // The field of every row, in the table's primary order (filter applied when given).
    QStringList coluna(const QString& tabela, const QString& campo, const QString& filtro = {});
    // Runs SQL straight on the database file, beside the program's connection.
    static void executaSql(const QString& diretorio, const QString& sql);

private:
    QTemporaryDir temp_;
};
