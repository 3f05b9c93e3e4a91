#pragma once
// Deleting an asset item together with its stored results.
#include <QString>

class TBens;
class TTabela;

// ExcluiLinhasDoItem (the rows, in one transaction, the last item moved
// into the gap), then `colecao` (the kind's collection, or null) has its
// stored results moved the same way, once the rows are. Returns whether
// the item was deleted.
bool ExcluiItem(const QString& cpf, const QString& natureza, const QString& item, TBens* colecao, bool pergunta,
                TTabela* lista = nullptr);
