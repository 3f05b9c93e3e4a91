#include "editors/janelas/TNavegacaoFichas.h"

#include "editors/ConferenciaGradePrazo.h"
#include "editors/TControlaNotebookMenu.h"
#include "editors/janelas/EntradaVinculada.h"
#include "editors/janelas/TAbasFichas.h"
#include "shell/janelas/comum/TrataErroJanela.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

int PaginaDaAba(int aba, int tipo, bool paginaVistaHabilitada)
{
    const int ultima = TAbasFichas::UltimaAbaDoTipo(tipo);
    return aba == ultima && paginaVistaHabilitada ? ultima + 1 : aba;
}

TNavegacaoFichas::TNavegacaoFichas(int tipo, const QStringList& abas, QWidget* pai)
    : QWidget(pai), abas_(new TAbasFichas(tipo, abas, this)), paginas_(new QStackedWidget(this)), tipo_(tipo)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(abas_);
    layout->addWidget(paginas_, 1);
    paginas_->setFrameShape(QFrame::StyledPanel);
    connect(abas_, &QTabBar::currentChanged, this, &TNavegacaoFichas::abaEscolhida);
}

int TNavegacaoFichas::AdicionaPagina(QWidget* pagina) { return paginas_->addWidget(pagina); }

QMenu* TNavegacaoFichas::CriaMenuFichas(QMenuBar* barra, const QStringList& entradas)
{
    menu_ = barra->addMenu(QStringLiteral("F&ichas"));
    for (int i = 0; i < entradas.size(); ++i) {
        QAction* acao = menu_->addAction(entradas[i]);
        connect(acao, &QAction::triggered, this, [this, i] { MudaAba(i); });
    }
    atualizaMenu();
    return menu_;
}

void TNavegacaoFichas::DefineFichas(TControlaNotebookMenu* fichas)
{
    if (fichas_)
        disconnect(fichas_, nullptr, this, nullptr);
    fichas_ = fichas;
    // Unloading greys out every tab but the last, and the tab bar moves its
    // selection off the tab shown: no page change the user asked for, so
    // neither the leave checks nor the page preparations (with their
    // questions) may run while the item goes.
    const QSignalBlocker semMudanca(fichas ? nullptr : abas_);
    abas_->DefineFichas(fichas);
    if (fichas_)
        connect(fichas_, &TControlaNotebook::fichasMudaram, this, &TNavegacaoFichas::atualizaMenu);
    atualizaMenu();
}

void TNavegacaoFichas::atualizaMenu()
{
    if (!menu_)
        return;
    const QList<QAction*> acoes = menu_->actions();
    for (int i = 0; i < acoes.size(); ++i) {
        // The last entry stays as it is: its tab shows one of two pages.
        if (i + 1 == acoes.size())
            continue;
        acoes[i]->setEnabled(fichas_ ? fichas_->EntradaMenuHabilitada(i) : i == 0);
    }
}

int TNavegacaoFichas::AbaAtual() const { return abas_->currentIndex(); }

int TNavegacaoFichas::PaginaAtual() const { return paginas_->currentIndex(); }

void TNavegacaoFichas::poeAba(int aba)
{
    mudando_ = true;
    abas_->setCurrentIndex(aba);
    mudando_ = false;
    abaAceita_ = abas_->currentIndex();
}

void TNavegacaoFichas::abaEscolhida(int aba)
{
    if (mudando_)
        return;
    const int novo = aba;
    // The bar has moved already; the protocol starts from the tab it left.
    poeAba(abaAceita_);
    MudaAba(novo);
}

bool TNavegacaoFichas::MudaAba(int aba)
{
    tabAnterior_ = abaAceita_;
    const int paginaDeixada = PaginaAtual();
    if (aba < 0 || aba >= abas_->count())
        return false;
    poeAba(aba);
    // Input still being typed is written (and checked) first; a month grid
    // holding a refused cell keeps the user on the page.
    if (!ConfirmaEntradaPendente() || !EntradaValida) {
        poeAba(tabAnterior_);
        return false;
    }
    bool aceita = abas_->AbaHabilitada(aba);
    if (aceita && validaSaida && aba != tabAnterior_)
        aceita = ExecutaNaJanela([&] { validaSaida(paginaDeixada); });
    if (!aceita)
        poeAba(tabAnterior_);
    if (gravaTabelas && !ExecutaNaJanela(gravaTabelas)) {
        poeAba(tabAnterior_);
        return false;
    }
    SelecionaPagina();
    return aceita;
}

void TNavegacaoFichas::SelecionaPagina()
{
    const int ultima = abas_->UltimaAba();
    const bool vista = fichas_ && fichas_->FichaHabilitada(ultima + 1);
    const int pagina = PaginaDaAba(abas_->currentIndex(), tipo_, vista);
    if (pagina == paginas_->currentIndex())
        return;
    paginas_->setCurrentIndex(pagina);
    Q_EMIT paginaMudou(pagina);
}

void TNavegacaoFichas::MostraInicio()
{
    poeAba(0);
    tabAnterior_ = 0;
    paginas_->setCurrentIndex(0);
    Q_EMIT paginaMudou(0);
}
