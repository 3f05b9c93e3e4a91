#pragma once
// Test data for the engine: a fresh data directory per test, set as the
// program's data directory, and rows inserted through table objects the way
// the editors store them.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

class TTabela;

// Stands for an editor window: owns open table objects under the object
// names the windows give them.
class DonoDeTabelas : public QObject {
public:
    // Pairs of object name and table file name.
    explicit DonoDeTabelas(const QList<QPair<QString, QString>>& tabelas);
    TTabela& tabela(const QString& nomeObjeto);
};

class DiretorioTeste {
public:
    DiretorioTeste();  // fails the test (exception) when the directory cannot be made
    ~DiretorioTeste();  // frees the engine's collections, which read this directory
    DiretorioTeste(const DiretorioTeste&) = delete;
    DiretorioTeste& operator=(const DiretorioTeste&) = delete;

    QString caminho() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Inserts one row; a null value leaves the field empty, a date field takes
// a QDate or a "dd/mm/yyyy" text.
void InsereLinha(const QString& tabela, const QVariantMap& campos);

// Rows of an item: the defaults of a fully answered statement, overridden
// by `campos` (keys of both tables may be mixed; each goes to its table).
void InsereImovel(const QString& cpf, const QString& item, const QVariantMap& campos);
void InsereMovel(const QString& cpf, const QString& item, const QVariantMap& campos);
void InsereParticipacao(const QString& cpf, const QString& item, const QVariantMap& campos);
// One monthly receipt of an item ("1", "2" or "3").
void InsereReceita(const QString& cpf, const QString& natureza, const QString& item,
                   const QString& mes, const QVariantMap& campos);

struct Receita {
    QString mes;
    QVariantMap campos;  // VR_RECEB, PC_DIFER, VR_IMPPAGO...
};
void InsereReceitas(const QString& cpf, const QString& natureza, const QString& item,
                    const QList<Receita>& receitas);
