#pragma once
// Test data for the engine: rows inserted through table objects the way
// the editors store them, into the test's DiretorioTeste.
#include "DiretorioTeste.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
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

// Rows of an item: the defaults of a fully answered statement, overridden
// by `campos` (keys of both tables may be mixed; each goes to its table).
void InsereImovel(const QString& cpf, const QString& item, const QVariantMap& campos);
void InsereMovel(const QString& cpf, const QString& item, const QVariantMap& campos);
void InsereParticipacao(const QString& cpf, const QString& item, const QVariantMap& campos);
// One monthly receipt of an item ("1", "2" or "3").
void InsereReceita(const QString& cpf, const QString& natureza, const QString& item, const QString& mes,
                   const QVariantMap& campos);

struct Receita {
    QString mes;
    QVariantMap campos;  // VR_RECEB, PC_DIFER, VR_IMPPAGO...
};
void InsereReceitas(const QString& cpf, const QString& natureza, const QString& item, const QList<Receita>& receitas);
