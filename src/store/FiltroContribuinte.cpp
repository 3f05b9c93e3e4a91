#include "store/FiltroContribuinte.h"

#include "store/AcessoTabelas.h"
#include "store/Esquema.h"
#include "store/NomeCampo.h"
#include "store/Tabela.h"

#include <QHashFunctions>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// A table not open yet gets the filter for when it opens.
void restringe(TTabela& tabela, const FiltroTabela& filtro)
{
    if (tabela.aberta()) {
        FiltraTabela(tabela, filtro);
        return;
    }
    tabela.defineFiltro(filtro);
    tabela.defineFiltrado(true);
}

// An item's filter by its values, compared as they are: no text is put
// together to look one up.
struct ChaveFiltroItem {
    QString natureza;  // empty for a table without it
    QString cpf;
    QString item;
    bool comNatureza;
    bool operator==(const ChaveFiltroItem&) const = default;
};

struct HashFiltroItem {
    size_t operator()(const ChaveFiltroItem& c) const
    {
        return qHashMulti(0, c.natureza, c.cpf, c.item, c.comNatureza);
    }
};

}  // namespace

bool TabelaComNatureza(const QString& nomeTabela)
{
    static const QStringList semNatureza = {"GC_REDUC", "GC_QUOTA", "GC_IMOVE",  "GC_BMOVE",
                                            "GC_PARTI", "GC_PLANI", "GC_REFORMA"};
    // Asked for every filter of an item: an ASCII name is compared as it is
    // spelled, without making its base name.
    QStringView base(nomeTabela);
    while (!base.isEmpty() && base.front().isSpace())
        base = base.sliced(1);
    while (!base.isEmpty() && base.back().isSpace())
        base.chop(1);
    if (base.size() >= 3 && base[base.size() - 3] == u'.' && (base[base.size() - 2].unicode() | 0x20) == u'd' &&
        (base[base.size() - 1].unicode() | 0x20) == u'b')
        base.chop(3);
    const bool ascii = std::all_of(base.begin(), base.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii)
        return !semNatureza.contains(Esquema::nomeBase(nomeTabela));
    return std::none_of(semNatureza.begin(), semNatureza.end(),
                        [base](const QString& s) { return MesmoNomeCampo(base, s); });
}

FiltroTabela FiltroDoContribuinte(const QString& cpf)
{
    // A run asks for one taxpayer's filter again for each of its items.
    thread_local std::optional<std::pair<QString, FiltroTabela>> ultimo;
    if (!ultimo || ultimo->first != cpf || ultimo->first.isNull() != cpf.isNull())
        ultimo.emplace(cpf, FiltroTabela().com(QStringLiteral("NR_CPF"), QStringLiteral("="), cpf));
    return ultimo->second;
}

FiltroTabela FiltroDoItem(const QString& nomeTabela, const QString& cpf, const QString& natureza, const QString& item)
{
    // The same few filters are asked for over and over (each item's tables
    // by the verification, the engine and the loading): each is built once.
    constexpr size_t kMaximo = 2000;
    thread_local std::unordered_map<ChaveFiltroItem, FiltroTabela, HashFiltroItem> feitos;
    const bool comNatureza = TabelaComNatureza(nomeTabela);
    ChaveFiltroItem chave{comNatureza ? natureza : QString(), cpf, item, comNatureza};
    if (const auto it = feitos.find(chave); it != feitos.end())
        return it->second;
    const FiltroTabela contribuinte = FiltroDoContribuinte(cpf);
    FiltroTabela f = contribuinte;
    if (comNatureza)
        f = f.com(QStringLiteral("CD_NATUR"), QStringLiteral("="), natureza);
    f = f.com(QStringLiteral("NR_ITEM"), QStringLiteral("="), item).doItemDe(contribuinte);
    if (feitos.size() >= kMaximo)
        feitos.clear();
    feitos.emplace(std::move(chave), f);
    return f;
}

void FiltraContribuinte(TTabela& tabela, const QString& cpf) { restringe(tabela, FiltroDoContribuinte(cpf)); }

void FiltraItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item)
{
    restringe(tabela, FiltroDoItem(tabela.nomeTabela(), cpf, natureza, item));
}
