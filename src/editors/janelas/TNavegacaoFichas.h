#pragma once
// The pages ("fichas") of a statement editor: the tab bar over a stack of
// pages and the "F&ichas" menu that mirrors it, over the item's page
// controller. A page change validates the input being typed first, runs
// the editor's check of the page being left, posts the editor's tables
// and shows the page of the tab; any refusal goes back to the tab the user
// came from. The last tab shows the cash page when it is enabled and the
// instalment page otherwise.
#include <QPointer>
#include <QWidget>

#include "editors/TControlaNotebookMenu.h"
#include <functional>

class QMenu;
class QMenuBar;
class QStackedWidget;
class TAbasFichas;

class TNavegacaoFichas : public QWidget {
    Q_OBJECT
public:
    // `tipo` 1 real estate, 2 movable goods, 3 participation; `abas` the
    // tab captions.
    TNavegacaoFichas(int tipo, const QStringList& abas, QWidget* pai = nullptr);

    TAbasFichas& Abas() const { return *abas_; }
    QStackedWidget& Paginas() const { return *paginas_; }
    // Adds the next notebook page.
    int AdicionaPagina(QWidget* pagina);

    // The "F&ichas" menu in the editor's menu bar, one entry per tab
    // ("&Identificação", ...).
    QMenu* CriaMenuFichas(QMenuBar* barra, const QStringList& entradas);
    QMenu* MenuFichas() const { return menu_; }

    // The item's page controller, once it is loaded (null unloads).
    void DefineFichas(TControlaNotebookMenu* fichas);

    // The editor's check of the page being left (identification,
    // computation); it refuses by aborting (AbortoSilencioso).
    std::function<void(int paginaDeixada)> validaSaida;
    // Posts and flushes the editor's tables.
    std::function<void()> gravaTabelas;

    int TabAnterior() const { return tabAnterior_; }
    int AbaAtual() const;
    int PaginaAtual() const;

    // The page change protocol for a tab the user chose; false when the
    // change was abandoned (the previous tab stays selected).
    bool MudaAba(int aba);
    // Shows the page of the selected tab.
    void SelecionaPagina();
    // Shows page 0 under the first tab, without any check (loading).
    void MostraInicio();

Q_SIGNALS:
    // A page was shown: the editor prepares it.
    void paginaMudou(int pagina);

private:
    void abaEscolhida(int aba);
    void poeAba(int aba);
    void atualizaMenu();

    TAbasFichas* abas_;
    QStackedWidget* paginas_;
    QMenu* menu_ = nullptr;
    QPointer<TControlaNotebookMenu> fichas_;
    int tipo_;
    int tabAnterior_ = 0;
    int abaAceita_ = 0;
    bool mudando_ = false;
};

// Which notebook page belongs to the selected tab: its own number, but the
// last tab shows the cash page (the one after it) when that is enabled.
int PaginaDaAba(int aba, int tipo, bool paginaVistaHabilitada);
