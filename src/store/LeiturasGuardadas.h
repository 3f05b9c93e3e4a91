#pragma once
// The rows the table objects' reads gave, kept by statement and bound
// values for as long as the data cannot have changed: the same generation
// of the database (BancoDados::geracao) and the same count of rows the
// connection changed. Work that opens many tables on the same rows — the
// verification, the engine's collections and the item loading of one
// export — then reads each of them from the database once.
#include "store/LinhaLida.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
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

private:
    void confere(quint64 geracao, qint64 mudancas);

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
    quint64 geracao_ = 0;
    qint64 mudancas_ = -1;
    size_t quantasLinhas_ = 0;
    size_t quantasEntradas_ = 0;
};
