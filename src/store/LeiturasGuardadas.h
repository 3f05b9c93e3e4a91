#pragma once
// The rows the table objects' reads gave, kept by statement and bound
// values for as long as the data cannot have changed: the same generation
// of the database (BancoDados::geracao) and the same count of rows the
// connection changed. Work that opens many tables on the same rows — the
// verification, the engine's collections and the item loading of one
// export — then reads each of them from the database once.
//
// While a LeituraPorContribuinte is in force the reads of one item's rows
// are answered from the taxpayer's rows of the table, read once in the
// same order and divided by item, for as long as the data are as they
// were at the first of them.
#include "store/LinhaLida.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class LeiturasGuardadas {
public:
    using Linhas = std::vector<LinhaLida>;

    // The rows kept for the statement and values; without them, the rows
    // `le` gives, kept from then on. A state other than the one the rows
    // were kept in drops everything kept.
    std::shared_ptr<const Linhas> procuraOuLe(const QString& sql, const QVariantList& valores, quint64 geracao,
                                              qint64 mudancas,
                                              const std::function<std::shared_ptr<const Linhas>()>& le);
    void limpa();

    // Division by item, on while some LeituraPorContribuinte asks for it.
    void comecaDivisao();
    void terminaDivisao();
    // True when a read at this state may be answered by procuraParte: the
    // division is on and nothing changed since its first answer.
    bool divide(quint64 geracao, qint64 mudancas);
    // The rows of the read of `sql` with `valores` (procuraOuLe) whose
    // index fields at `colunas` (LinhaLida::chaves) hold the texts `parte`,
    // in the read's order. The read is divided once for all its parts.
    std::shared_ptr<const Linhas> procuraParte(const QString& sql, const QVariantList& valores,
                                               const QList<int>& colunas, const QStringList& parte, quint64 geracao,
                                               qint64 mudancas,
                                               const std::function<std::shared_ptr<const Linhas>()>& le);

private:
    void confere(quint64 geracao, qint64 mudancas);
    bool cabe(size_t linhas);

    // The statement and its values as one text, hashed once.
    struct Chave {
        QString sql;
        QString valores;
        size_t hash = 0;
        bool operator==(const Chave&) const = default;
    };
    struct HashChave {
        size_t operator()(const Chave& c) const { return c.hash; }
    };
    static Chave chave(const QString& sql, const QVariantList& valores);

    std::unordered_map<Chave, std::shared_ptr<const Linhas>, HashChave> entradas_;

    // One kept read divided by the texts of some of its index fields.
    struct HashParte {
        size_t operator()(const QStringList& parte) const { return qHash(parte); }
    };
    struct Divisao {
        std::shared_ptr<const Linhas> todas;
        QList<int> colunas;
        std::unordered_map<QStringList, std::shared_ptr<const Linhas>, HashParte> partes;
    };
    static Divisao divideLinhas(std::shared_ptr<const Linhas> todas, const QList<int>& colunas);
    std::vector<Divisao> divisoes_;
    int pedidosDivisao_ = 0;
    struct Estado {
        quint64 geracao;
        qint64 mudancas;
        bool operator==(const Estado&) const = default;
    };
    std::optional<Estado> estadoDivisao_;  // at the first divided read
    quint64 geracao_ = 0;
    qint64 mudancas_ = -1;
    size_t quantasLinhas_ = 0;
    size_t quantasEntradas_ = 0;
};
