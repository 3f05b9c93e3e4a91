#pragma once
// The fixed set of tables of the data directory: their fields in table
// order, types, sizes, required flags, primary keys and secondary indexes.
// The database is created from this description and every table object
// takes its fields from it.
#include "store/Campo.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DefinicaoCampo {
    QString nome;
    TipoCampo tipo;
    int tamanho;  // characters of a text field; 0 for the other types
    bool obrigatorio;
    // A person's name: ordered as a Portuguese reader expects (see OrdemNomes.h).
    bool ordemDeNomes = false;
};

struct DefinicaoIndice {
    QString nome;
    QStringList campos;
};

struct DefinicaoTabela {
    QString nome;
    QList<DefinicaoCampo> campos;
    QStringList chave;  // primary key; empty: rows in entry order
    QList<DefinicaoIndice> indices;

    // Position of the field (any case), -1 when the table has none.
    int posicaoCampo(const QString& nome) const;
    // Fields of the named secondary index (any case); empty when unknown.
    QStringList camposIndice(const QString& nome) const;
};

class Esquema {
public:
    // Stored in PRAGMA user_version; any other value is refused.
    static constexpr int kVersao = 1;

    static const QList<DefinicaoTabela>& tabelas();
    // Definition of a table by its name ("GC_APURA", "Gc_apura.db"); null when unknown.
    static const DefinicaoTabela* tabela(const QString& nome);
    // Position of the table in tabelas() (any case, with or without ".DB"); -1 when unknown.
    static int posicaoTabela(const QString& nome);
    // "Gc_apura.db" → "GC_APURA".
    static QString nomeBase(const QString& nome);
};
