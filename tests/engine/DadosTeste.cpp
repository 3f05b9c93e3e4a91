/*
 * Builds engine test rows. Each item helper lays the caller's `campos` over fixed defaults and
 * keeps only the keys that the schema defines for the target table. It then writes the row through
 * InsereLinha. Real-estate and movable items also get a GC_APURA row built from the same map, so
 * one map can carry fields for both tables. Receipts go to GC_ALIEN without any schema filtering.
 * DonoDeTabelas opens named TTabela children, which tests later look up by object name.
 */
#include "DadosTeste.h"

#include "store/AcessoTabelas.h"
#include "store/Esquema.h"
#include "store/Tabela.h"

DonoDeTabelas::DonoDeTabelas(const QList<QPair<QString, QString>>& tabelas)
{
    setObjectName(QStringLiteral("FoEditorTeste"));
    // Each TTabela takes this object as parent, so it is deleted with the owner, and its object
    // name is what tabela() later searches for.
    for (const auto& [nome, arquivo] : tabelas)
        AbreTabela(*new TTabela(nome, this), arquivo);
}

// findChild searches children by object name and yields null for an unknown name, which is
// dereferenced here. Callers must pass a name given to the constructor.
TTabela& DonoDeTabelas::tabela(const QString& nomeObjeto) { return *findChild<TTabela*>(nomeObjeto); }

namespace {

// The fields of `campos` that belong to `tabela`, over `padrao`.
QVariantMap Mescla(const QString& tabela, QVariantMap padrao, const QVariantMap& campos)
{
    // With no schema definition for the table, def is null, no key of `campos` is copied and the
    // defaults pass unchanged. Otherwise a key is copied only when posicaoCampo finds it (>= 0),
    // so keys meant for the other table are dropped.
    const DefinicaoTabela* def = Esquema::tabela(tabela);
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        if (def && def->posicaoCampo(it.key()) >= 0)
            padrao[it.key()] = it.value();
    // `padrao` is taken by value, so the caller's defaults map is never modified.
    return padrao;
}

// Apuration row of an item: fixed acquisition and sale dates unless `campos` overrides them
// through the schema filter.
void InsereApura(const QString& cpf, const QString& natureza, const QString& item, const QVariantMap& campos)
{
    InsereLinha(QStringLiteral("GC_APURA"),
                Mescla(QStringLiteral("GC_APURA"),
                       {{"NR_CPF", cpf},
                        {"CD_NATUR", natureza},
                        {"NR_ITEM", item},
                        {"DT_AQUIS", "10/03/2000"},
                        {"DT_ALIEN", "20/08/2010"}},
                       campos));
}

}  // namespace

void InsereImovel(const QString& cpf, const QString& item, const QVariantMap& campos)
{
    InsereLinha(QStringLiteral("GC_IMOVE"),
                Mescla(QStringLiteral("GC_IMOVE"),
                       {{"NR_CPF", cpf},
                        {"NR_ITEM", item},
                        {"TX_OPER", "Venda"},
                        {"IN_PRAZO", "N"},
                        {"IN_P1", "N"},
                        {"IN_P2", "N"},
                        {"IN_BAIXO", "S"},
                        {"IN_OUTRIMO", "S"},
                        {"IN_OUTRALI", "S"},
                        {"IN_MP252", "N"},
                        {"IN_REFORMA", "N"}},
                       campos));
    // The same `campos` is passed again, so an override such as VR_ALIEN also lands in GC_APURA
    // when that table defines the column. Real estate uses nature "1".
    InsereApura(cpf, QStringLiteral("1"), item, campos);
}

void InsereMovel(const QString& cpf, const QString& item, const QVariantMap& campos)
{
    InsereLinha(QStringLiteral("GC_BMOVE"),
                Mescla(QStringLiteral("GC_BMOVE"),
                       {{"NR_CPF", cpf}, {"NR_ITEM", item}, {"TX_OPER", "Venda"}, {"IN_PRAZO", "N"}, {"IN_BAIXO", "S"}},
                       campos));
    // Movable goods use nature "2" for their GC_APURA row.
    InsereApura(cpf, QStringLiteral("2"), item, campos);
}

// Participations write only GC_PARTI; no GC_APURA row is added here.
void InsereParticipacao(const QString& cpf, const QString& item, const QVariantMap& campos)
{
    InsereLinha(QStringLiteral("GC_PARTI"),
                Mescla(QStringLiteral("GC_PARTI"),
                       {{"NR_CPF", cpf},
                        {"NR_ITEM", item},
                        {"DT_ALIEN", "10/05/2010"},
                        {"IN_PRAZO", "N"},
                        {"IN_BAIXO", "S"},
                        {"IN_ESPECIE", "A"}},
                       campos));
}

void InsereReceita(const QString& cpf, const QString& natureza, const QString& item, const QString& mes,
                   const QVariantMap& campos)
{
    QVariantMap linha = campos;
    // QVariantMap::insert overwrites existing keys, so the four key columns always come from the
    // arguments even if `campos` holds them.
    linha.insert({{"NR_CPF", cpf}, {"CD_NATUR", natureza}, {"NR_ITEM", item}, {"NR_MES", mes}});
    InsereLinha(QStringLiteral("GC_ALIEN"), linha);
}

void InsereReceitas(const QString& cpf, const QString& natureza, const QString& item, const QList<Receita>& receitas)
{
    // One GC_ALIEN row per Receita, in list order, all sharing cpf, nature and item.
    for (const Receita& r : receitas)
        InsereReceita(cpf, natureza, item, r.mes, r.campos);
}
