/*
 * Deletes an item's stored rows, then repeats the same clearing and renumbering on the kind's
 * in-memory collection.
 */
#include "engine/ExclusaoItem.h"

#include "engine/TBens.h"
#include "store/ItensBens.h"

bool ExcluiItem(const QString& cpf, const QString& natureza, const QString& item, TBens* colecao, bool pergunta,
                TTabela* lista)
{
    const ExclusaoItem exclusao = ExcluiLinhasDoItem(cpf, natureza, item, pergunta, lista);
    if (exclusao.excluido && colecao) {
        colecao->LimpaItemPorNumero(item);
        // When the last item filled the gap, e.g. 05 into deleted 03, its figures move to slot 03
        // and slot 05 is cleared.
        if (!exclusao.movido.isEmpty()) {
            colecao->TrocaItens(item, exclusao.movido);
            colecao->LimpaItemPorNumero(exclusao.movido);
        }
    }
    return exclusao.excluido;
}
