#include "verify/TTabelasVerificacao.h"

#include "engine/FiltroContribuinte.h"
#include "store/AcessoTabelas.h"
#include "store/LinhasItem.h"

TTabelasVerificacao::TTabelasVerificacao(const QString& cpf, const QString& natureza)
    : cpf_(cpf)
    , natureza_(natureza)
{
    const QString filtro = FiltroContribuinte(cpf);
    if (natureza == u"3") {
        AbreTabela(quota, QStringLiteral("GC_QUOTA"), {}, filtro);
    } else {
        AbreTabela(apura, QStringLiteral("GC_APURA"), {}, filtro);
    }
    AbreTabela(alien, QStringLiteral("GC_ALIEN"), {}, filtro);
    if (natureza == u"1") {
        AbreTabela(reduc, QStringLiteral("GC_REDUC"), {}, filtro);
        AbreTabela(uf, QStringLiteral("TABUF"));
    }
}

void TTabelasVerificacao::FiltraItem(TTabela& tabela, const QString& item)
{
    FiltraTabela(tabela, FiltroItemTabela(tabela.nomeTabela(), cpf_, natureza_, item));
}
