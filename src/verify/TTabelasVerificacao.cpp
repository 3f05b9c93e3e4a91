#include "verify/TTabelasVerificacao.h"

#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"

TTabelasVerificacao::TTabelasVerificacao(const QString& cpf, const QString& natureza)
    : cpf_(cpf)
    , natureza_(natureza)
{
    if (natureza == u"1")
        AbreTabela(uf, QStringLiteral("TABUF"));
}

QString TTabelasVerificacao::NomeDe(const TTabela& tabela) const
{
    if (&tabela == &apura)
        return QStringLiteral("GC_APURA");
    if (&tabela == &quota)
        return QStringLiteral("GC_QUOTA");
    if (&tabela == &alien)
        return QStringLiteral("GC_ALIEN");
    return QStringLiteral("GC_REDUC");
}

void TTabelasVerificacao::FiltraItem(TTabela& tabela, const QString& item)
{
    if (tabela.aberta()) {
        ::FiltraItem(tabela, cpf_, natureza_, item);
        return;
    }
    // Opened on the first item's rows: the taxpayer's whole table would be
    // read only to be narrowed at once.
    const QString nome = NomeDe(tabela);
    AbreTabelaFiltrada(tabela, nome, FiltroDoItem(nome, cpf_, natureza_, item));
}
