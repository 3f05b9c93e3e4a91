#include "store/LeiturasGuardadas.h"

#include <QHashFunctions>

namespace {

// Bounds on what is kept; past them everything goes and keeping starts over.
constexpr size_t kMaximoLinhas = 200000;
constexpr size_t kMaximoEntradas = 2000;

} // namespace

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
    c.hash = qHashMulti(0, c.sql, c.valores);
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

std::shared_ptr<const LeiturasGuardadas::Linhas>
LeiturasGuardadas::procuraOuLe(const QString& sql, const QVariantList& valores, quint64 geracao, qint64 mudancas,
                               const std::function<std::shared_ptr<const Linhas>()>& le)
{
    confere(geracao, mudancas);
    Chave c = chave(sql, valores);
    if (const auto it = entradas_.find(c); it != entradas_.end())
        return it->second;
    std::shared_ptr<const Linhas> linhas = le();
    if (quantasLinhas_ + linhas->size() > kMaximoLinhas || quantasEntradas_ + 1 > kMaximoEntradas) {
        limpa();
        if (linhas->size() > kMaximoLinhas)
            return linhas;
    }
    quantasLinhas_ += linhas->size();
    ++quantasEntradas_;
    entradas_[std::move(c)] = linhas;
    return linhas;
}

void LeiturasGuardadas::limpa()
{
    entradas_.clear();
    quantasLinhas_ = 0;
    quantasEntradas_ = 0;
}
