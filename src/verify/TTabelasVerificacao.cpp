#include "verify/TTabelasVerificacao.h"

#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"

TTabelasVerificacao::TTabelasVerificacao(const QString& cpf, const QString& natureza)
    : cpf_(cpf)
    , natureza_(natureza)
{
    if (natureza == u"3") {
        AbreTabela(quota, QStringLiteral("GC_QUOTA"));
        FiltraContribuinte(quota, cpf);
    } else {
        AbreTabela(apura, QStringLiteral("GC_APURA"));
        FiltraContribuinte(apura, cpf);
    }
    AbreTabela(alien, QStringLiteral("GC_ALIEN"));
    FiltraContribuinte(alien, cpf);
    if (natureza == u"1") {
        AbreTabela(reduc, QStringLiteral("GC_REDUC"));
        FiltraContribuinte(reduc, cpf);
        AbreTabela(uf, QStringLiteral("TABUF"));
    }
}

void TTabelasVerificacao::FiltraItem(TTabela& tabela, const QString& item)
{
    ::FiltraItem(tabela, cpf_, natureza_, item);
}
