#include "verify/TTabelasVerificacao.h"

#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"

TTabelasVerificacao::TTabelasVerificacao(const QString& cpf, const QString& natureza)
    : cpf_(cpf)
    , natureza_(natureza)
{
    const FiltroTabela doContribuinte = FiltroDoContribuinte(cpf);
    if (natureza == u"3")
        AbreTabelaFiltrada(quota, QStringLiteral("GC_QUOTA"), doContribuinte);
    else
        AbreTabelaFiltrada(apura, QStringLiteral("GC_APURA"), doContribuinte);
    AbreTabelaFiltrada(alien, QStringLiteral("GC_ALIEN"), doContribuinte);
    if (natureza == u"1") {
        AbreTabelaFiltrada(reduc, QStringLiteral("GC_REDUC"), doContribuinte);
        AbreTabela(uf, QStringLiteral("TABUF"));
    }
}

void TTabelasVerificacao::FiltraItem(TTabela& tabela, const QString& item)
{
    ::FiltraItem(tabela, cpf_, natureza_, item);
}
