#pragma once
// The page controller of an editor with a "F&ichas" menu: the menu entries
// of the pages follow their flags, except the last entry ("Cá&lculo do
// Imposto"), which stays enabled because its tab shows one of two pages.
#include "editors/TControlaNotebook.h"

#include <vector>

class TControlaNotebookMenu : public TControlaNotebook {
    Q_OBJECT
public:
    // `entradasMenu` is the number of entries of the menu; the entries of
    // the middle pages start disabled, as in the editor's form.
    TControlaNotebookMenu(QObject* dono, TControlaLinhas* linhas, const QString& item, const QString& cpf,
                          int entradasMenu);

    void HabilitaFichas(const ConjuntoFichas& paginas) override;
    void DesabilitaFichas(const ConjuntoFichas& paginas, int opcoes) override;

    int EntradasMenu() const { return int(entradas_.size()); }
    bool EntradaMenuHabilitada(int entrada) const;

private:
    void DefineEntradas(const ConjuntoFichas& paginas, bool habilitadas);

    std::vector<bool> entradas_;
};
