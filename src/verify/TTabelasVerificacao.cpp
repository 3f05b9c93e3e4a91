/*
 * Owns the side tables of one statement kind, and can instead point at tables already loaded for
 * one item. The accessors return whichever set is current. FiltraItem tells the two apart by
 * address: owned tables are opened or refiltered on taxpayer, kind and item, while borrowed ones
 * are only rewound.
 */
#include "verify/TTabelasVerificacao.h"

#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"

TTabelasVerificacao::TTabelasVerificacao(const QString& cpf, const QString& natureza) : cpf_(cpf), natureza_(natureza)
{
    // Only real estate checks the state, so the state table is opened for kind "1" alone.
    if (natureza == u"1")
        AbreTabela(uf_, QStringLiteral("TABUF"));
}

void TTabelasVerificacao::UsaTabelasDoItem(const DoItem& tabelas)
{
    // Each pointer falls back to the owned table when none is given. A call with all nulls
    // therefore restores the section's own tables.
    apura_ = tabelas.apura ? tabelas.apura : &apuraPropria_;
    quota_ = tabelas.quota ? tabelas.quota : &quotaPropria_;
    alien_ = tabelas.alien ? tabelas.alien : &alienPropria_;
    reduc_ = tabelas.reduc ? tabelas.reduc : &reducPropria_;
}

bool TTabelasVerificacao::Propria(const TTabela& tabela) const
{
    return &tabela == &apuraPropria_ || &tabela == &quotaPropria_ || &tabela == &alienPropria_ ||
        &tabela == &reducPropria_;
}

QString TTabelasVerificacao::NomeDe(const TTabela& tabela) const
{
    if (&tabela == &apuraPropria_)
        return QStringLiteral("GC_APURA");
    if (&tabela == &quotaPropria_)
        return QStringLiteral("GC_QUOTA");
    if (&tabela == &alienPropria_)
        return QStringLiteral("GC_ALIEN");
    // Any table not matched above is named GC_REDUC. FiltraItem reaches this only after Propria
    // confirmed the table is owned.
    return QStringLiteral("GC_REDUC");
}

void TTabelasVerificacao::FiltraItem(TTabela& tabela, const QString& item)
{
    // A borrowed table already shows only the item's rows, so it is just moved to its first row
    // for iteration.
    if (!Propria(tabela)) {
        tabela.primeiro();
        return;
    }
    // After the first item, the open table is reused and only its filter changes.
    if (tabela.aberta()) {
        ::FiltraItem(tabela, cpf_, natureza_, item);
        return;
    }
    // Opened on the first item's rows: the taxpayer's whole table would be
    // read only to be narrowed at once.
    const QString nome = NomeDe(tabela);
    AbreTabelaFiltrada(tabela, nome, FiltroDoItem(nome, cpf_, natureza_, item));
}
