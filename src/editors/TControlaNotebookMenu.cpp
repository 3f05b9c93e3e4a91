/*
 * Keeps one flag per "F&ichas" menu entry beside the page flags. Enable and disable calls set the
 * entries before the base class sets the pages and emits its signal, so the menu is already up to
 * date when listeners react.
 */
#include "editors/TControlaNotebookMenu.h"

#include <algorithm>

TControlaNotebookMenu::TControlaNotebookMenu(QObject* dono, TControlaLinhas* linhas, const QString& item,
                                             const QString& cpf, int entradasMenu)
    : TControlaNotebook(dono, linhas, item, cpf), entradas_(std::max(entradasMenu, 0), false)
{
    if (!entradas_.empty()) {
        // The first and last entries start enabled and the middle ones disabled. With a single
        // entry, that entry is enabled.
        entradas_.front() = true;
        entradas_.back() = true;
    }
}

void TControlaNotebookMenu::DefineEntradas(const ConjuntoFichas& paginas, bool habilitadas)
{
    // The bound i + 1 < size leaves the last entry untouched, and entry i follows page i. Example
    // with four entries: entries 0 to 2 can change, entry 3 stays enabled.
    for (int i = 0; i + 1 < int(entradas_.size()); ++i)
        if (paginas.Contem(i))
            entradas_[i] = habilitadas;
}

void TControlaNotebookMenu::HabilitaFichas(const ConjuntoFichas& paginas)
{
    DefineEntradas(paginas, true);
    TControlaNotebook::HabilitaFichas(paginas);
}

void TControlaNotebookMenu::DesabilitaFichas(const ConjuntoFichas& paginas, int opcoes)
{
    if (opcoes & kDesliga)
        DefineEntradas(paginas, false);
    TControlaNotebook::DesabilitaFichas(paginas, opcoes);
}

bool TControlaNotebookMenu::EntradaMenuHabilitada(int entrada) const
{
    return entrada >= 0 && entrada < int(entradas_.size()) && entradas_[entrada];
}
