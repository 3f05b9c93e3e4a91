/*
 * Runs the statement checks item by item as an outside loader supplies them, keeping one
 * SecaoDemonstrativos open for the current kind. Inicia runs the taxpayer section and sets ativa_.
 * Each VerificaItem lends the item's tables to the section, and closes the old section and opens a
 * new one when the kind changes. Conclui closes the last section and adds the closing line. Once
 * ativa_ is false, every later item is ignored.
 */
#include "verify/VerificacaoPorItem.h"

#include "store/Tabela.h"
#include "verify/SecaoDemonstrativos.h"
#include "verify/TPendencias.h"
#include "verify/VerificaPendencias.h"

VerificacaoPorItem::VerificacaoPorItem(TPendencias& pendencias) : pendencias_(pendencias) { }

VerificacaoPorItem::~VerificacaoPorItem() = default;

bool VerificacaoPorItem::Inicia()
{
    pendencias_.AtualizaTotais();
    ExecutaParteVerificacao(pendencias_, [this] { ativa_ = IniciaVerificacao(pendencias_); });
    return pendencias_.ContribuinteExiste();
}

void VerificacaoPorItem::VerificaItem(const QString& natureza, TTabela& item,
                                      const TTabelasVerificacao::DoItem& tabelas)
{
    if (!ativa_ || !SecaoDemonstrativos::NaturezaValida(natureza))
        return;
    // Cleared before the part runs, so a thrown failure leaves the run inactive for all later
    // items.
    ativa_ = false;
    ExecutaParteVerificacao(pendencias_, [&] {
        if (!secao_ || secao_->Natureza() != natureza) {
            if (secao_) {
                secao_->Fecha();
                if (!pendencias_.Continua())
                    return;
            }
            secao_.reset();
            secao_ = std::make_unique<SecaoDemonstrativos>(pendencias_, natureza);
        }
        secao_->Tabelas().UsaTabelasDoItem(tabelas);
        ativa_ = secao_->VerificaItem(item);
    });
    // The item's tables are its loader's again, as they were lent.
    if (secao_)
        secao_->Tabelas().UsaTabelasDoItem({});
    // Rewound whether or not the check ran, so the loader gets its tables back on their first row.
    for (TTabela* t : {tabelas.apura, tabelas.quota, tabelas.alien, tabelas.reduc})
        if (t)
            t->primeiro();
}

void VerificacaoPorItem::Conclui()
{
    if (ativa_ && secao_)
        ExecutaParteVerificacao(pendencias_, [this] { secao_->Fecha(); });
    secao_.reset();
    ConcluiVerificacao(pendencias_);
}
