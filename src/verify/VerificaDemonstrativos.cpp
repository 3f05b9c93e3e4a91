/*
 * Checks every item of one statement kind for the run's taxpayer, walking the kind's table,
 * narrowed to the CPF, through a single SecaoDemonstrativos.
 */
#include "verify/VerificaDemonstrativos.h"

#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "verify/SecaoDemonstrativos.h"
#include "verify/TPendencias.h"

void VerificaDemonstrativos(TPendencias& pendencias, const QString& natureza)
{
    if (!SecaoDemonstrativos::NaturezaValida(natureza))
        return;
    TTabela itens(QStringLiteral("TbItens"));
    AbreTabelaFiltrada(itens, SecaoDemonstrativos::TabelaDa(natureza), FiltroDoContribuinte(pendencias.Cpf()));
    if (itens.vazia())
        return;
    SecaoDemonstrativos secao(pendencias, natureza);
    // A false from VerificaItem leaves at once, so Fecha is never called for a section that
    // stopped midway.
    for (itens.primeiro(); !itens.fim(); itens.proximo())
        if (!secao.VerificaItem(itens))
            return;
    secao.Fecha();
}
