#include "store/LeiturasGuardadas.h"

#include <QHashFunctions>

namespace {

// Bounds on what is kept; past them everything goes and keeping starts over.
constexpr size_t kMaximoLinhas = 200000;
constexpr size_t kMaximoEntradas = 2000;

} // namespace

size_t LeiturasGuardadas::HashChave::operator()(const Chave& c) const
{
    return qHashMulti(0, c.sql, c.valores);
}

// The values as text, each with its type (1 and 1.0 bind differently) and
// whether it is null.
LeiturasGuardadas::Chave LeiturasGuardadas::chave(const QString& sql, const QVariantList& valores)
{
    Chave c{sql, {}};
    c.valores.reserve(valores.size() * 24);
    for (const QVariant& v : valores) {
        const int tipo = v.typeId();
        c.valores += QChar(0);
        c.valores += QChar(char16_t(tipo >> 16));
        c.valores += QChar(char16_t(tipo & 0xFFFF));
        if (v.isNull()) {
            c.valores += u'N';
        } else if (tipo == QMetaType::Double || tipo == QMetaType::Float) {
            c.valores += u'=';
            c.valores += QString::number(v.toDouble(), 'g', 17);
        } else if (const QString texto = v.toString(); texto.isNull()) {
            c.valores += u'N';  // bound as NULL
        } else {
            c.valores += u'=';
            c.valores += texto;
        }
    }
    return c;
}

void LeiturasGuardadas::confere(quint64 geracao, qint64 mudancas)
{
    if (geracao == geracao_ && mudancas == mudancas_)
        return;
    limpa();
    geracao_ = geracao;
    mudancas_ = mudancas;
}

std::shared_ptr<const LeiturasGuardadas::Linhas> LeiturasGuardadas::procura(const QString& sql,
                                                                            const QVariantList& valores,
                                                                            quint64 geracao, qint64 mudancas)
{
    confere(geracao, mudancas);
    const auto it = entradas_.find(chave(sql, valores));
    return it == entradas_.end() ? nullptr : it->second;
}

void LeiturasGuardadas::guarda(const QString& sql, const QVariantList& valores, quint64 geracao, qint64 mudancas,
                               std::shared_ptr<const Linhas> linhas)
{
    confere(geracao, mudancas);
    if (quantasLinhas_ + linhas->size() > kMaximoLinhas || quantasEntradas_ + 1 > kMaximoEntradas) {
        limpa();
        if (linhas->size() > kMaximoLinhas)
            return;
    }
    quantasLinhas_ += linhas->size();
    ++quantasEntradas_;
    entradas_[chave(sql, valores)] = std::move(linhas);
}

void LeiturasGuardadas::limpa()
{
    entradas_.clear();
    quantasLinhas_ = 0;
    quantasEntradas_ = 0;
}
