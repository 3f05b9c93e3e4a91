#pragma once
// The data directory of one test: a temporary folder of its own holding a
// data directory made as "criar-dados" makes it, set as the program's data
// directory. Whatever else the test writes can go into the same folder
// (pasta, caminho); all of it is removed with the object.
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

class DiretorioTeste {
public:
    DiretorioTeste();   // ErroZelt when the folder cannot be made
    ~DiretorioTeste();  // frees the engine's collections, which read this directory
    DiretorioTeste(const DiretorioTeste&) = delete;
    DiretorioTeste& operator=(const DiretorioTeste&) = delete;

    // The data directory in force.
    QString dados() const { return dados_; }
    // Another data directory `nome` in the folder, made and set as the
    // program's in place of the one in force (the engine's collections are
    // freed first); its path.
    QString trocaDados(const QString& nome);

    // A path `nome` in the folder, left as it is.
    QString caminho(const QString& nome) const;
    // A folder `nome` in the folder, made when missing; its path.
    QString pasta(const QString& nome) const;

private:
    QTemporaryDir raiz_;
    QString dados_;
};

// Inserts one row into a table of the data directory; a null value leaves
// the field empty, a date field takes a QDate or a "dd/mm/yyyy" text.
void InsereLinha(const QString& tabela, const QVariantMap& campos);
