/*
 * Each deletion or renumbering of one item's rows runs in its own Transacao, confirmed only after
 * every row is done. Both functions leave the table filtered to that item.
 */
#include "store/LinhasItem.h"

#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

void ExcluiLinhasItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item)
{
    Transacao transacao(tabela.diretorio());
    FiltraItem(tabela, cpf, natureza, item);
    tabela.excluiTodas();
    transacao.confirma();
}

void RenumeraLinhasItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& antigo,
                        const QString& novo)
{
    // With equal numbers no row would ever leave the filter.
    if (antigo == novo)
        return;
    Transacao transacao(tabela.diretorio());
    tabela.defineFiltro(FiltroTabela());
    tabela.defineFiltro(FiltroDoItem(tabela.nomeTabela(), cpf, natureza, antigo));
    tabela.defineFiltrado(true);
    tabela.primeiro();
    // Loops on vazia instead of advancing: each written row drops out of the filtered set, so the
    // next one becomes current.
    while (!tabela.vazia()) {
        if (tabela.estado() == EstadoTabela::Navegando)
            tabela.edita();
        tabela.campo(QStringLiteral("NR_ITEM")).defineTexto(novo);
        // Writes the row, which then leaves the filter.
        tabela.atualiza();
    }
    transacao.confirma();
}
