#include "store/LeiturasGuardadas.h"

#include <QHashFunctions>
#include <algorithm>

namespace {

// Bounds on what is kept; past them everything goes and keeping starts over.
constexpr size_t kMaximoLinhas = 200000;
constexpr size_t kMaximoEntradas = 2000;

}  // namespace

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
    if (cabe(linhas->size()))
        entradas_[std::move(c)] = linhas;
    return linhas;
}

// Counts what is kept next, after dropping everything when it would not
// fit; false when it is too much to keep at all.
bool LeiturasGuardadas::cabe(size_t linhas)
{
    if (quantasLinhas_ + linhas > kMaximoLinhas || quantasEntradas_ + 1 > kMaximoEntradas) {
        limpa();
        if (linhas > kMaximoLinhas)
            return false;
    }
    quantasLinhas_ += linhas;
    ++quantasEntradas_;
    return true;
}

void LeiturasGuardadas::limpa()
{
    entradas_.clear();
    divisoes_.clear();
    quantasLinhas_ = 0;
    quantasEntradas_ = 0;
}

void LeiturasGuardadas::comecaDivisao() { ++pedidosDivisao_; }

void LeiturasGuardadas::terminaDivisao()
{
    if (pedidosDivisao_ > 0 && --pedidosDivisao_ == 0) {
        estadoDivisao_.reset();
        divisoes_.clear();
    }
}

bool LeiturasGuardadas::divide(quint64 geracao, qint64 mudancas)
{
    if (pedidosDivisao_ == 0)
        return false;
    // Once the data change, each item reads its own rows again: dividing
    // the taxpayer's rows anew after every change would read them all for
    // each item.
    const Estado agora{geracao, mudancas};
    if (!estadoDivisao_)
        estadoDivisao_ = agora;
    return *estadoDivisao_ == agora;
}

// The rows by the texts at `colunas`; a row with another kind of value
// there (NULL, a number) is in no part: it equals no text. Rows of one
// part mostly come one after another (the columns lead the order).
LeiturasGuardadas::Divisao LeiturasGuardadas::divideLinhas(std::shared_ptr<const Linhas> todas,
                                                           const QList<int>& colunas)
{
    std::unordered_map<QStringList, std::shared_ptr<Linhas>, HashParte> montadas;
    QStringList parte;
    QStringList anterior;
    Linhas* daAnterior = nullptr;
    for (const LinhaLida& linha : *todas) {
        parte.clear();
        for (int coluna : colunas) {
            const QVariant& v = linha.chaves[coluna];
            if (v.typeId() != QMetaType::QString)
                break;
            parte << *static_cast<const QString*>(v.constData());
        }
        if (parte.size() != colunas.size())
            continue;
        if (!daAnterior || parte != anterior) {
            std::shared_ptr<Linhas>& linhas = montadas[parte];
            if (!linhas)
                linhas = std::make_shared<Linhas>();
            daAnterior = linhas.get();
            anterior.swap(parte);
        }
        daAnterior->push_back(linha);
    }
    Divisao d{std::move(todas), colunas, {}};
    d.partes.reserve(montadas.size());
    for (auto& [chave, linhas] : montadas)
        d.partes.emplace(chave, std::move(linhas));
    return d;
}

std::shared_ptr<const LeiturasGuardadas::Linhas>
LeiturasGuardadas::procuraParte(const QString& sql, const QVariantList& valores, const QList<int>& colunas,
                                const QStringList& parte, quint64 geracao, qint64 mudancas,
                                const std::function<std::shared_ptr<const Linhas>()>& le)
{
    std::shared_ptr<const Linhas> todas = procuraOuLe(sql, valores, geracao, mudancas, le);
    auto d = std::find_if(divisoes_.begin(), divisoes_.end(),
                          [&](const Divisao& k) { return k.todas == todas && k.colunas == colunas; });
    Divisao naoGuardada;
    if (d == divisoes_.end()) {
        Divisao nova = divideLinhas(todas, colunas);
        if (cabe(todas->size())) {
            divisoes_.push_back(std::move(nova));
            d = divisoes_.end() - 1;
        } else {
            naoGuardada = std::move(nova);
            d = divisoes_.end();
        }
    }
    const Divisao& divisao = d != divisoes_.end() ? *d : naoGuardada;
    if (const auto it = divisao.partes.find(parte); it != divisao.partes.end())
        return it->second;
    static const auto nenhuma = std::make_shared<const Linhas>();
    return nenhuma;
}
