/*
 * Builds the main window from three static tables (menus, menu items and tool bar buttons), each
 * row bound to a member slot through a pointer to member. The window switches between two states:
 * with no taxpayer open it is maximised and shows its client area and status bar, and with one
 * open it shrinks to a strip of menu and tool bar across the top of the screen. Commands are found
 * again by object name through Comando, so each name list in the anonymous namespace enables or
 * disables menu items and buttons together. Commands that need the taxpayer closed ask first
 * through fechaAntesDe. The store is first read after the window's first frame, and the
 * introduction follows.
 */
#include "shell/janelas/TFoPrincipal.h"

#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TFoCalcula.h"
#include "editors/janelas/TFoDesdobramento.h"
#include "engine/Bens.h"
#include "engine/janelas/TFoResumo.h"
#include "print/janelas/DestinosImpressao.h"
#include "print/janelas/TFoDialImpr.h"
#include "records/janelas/TFoBackup.h"
#include "records/janelas/TFoExporta.h"
#include "records/janelas/TFoRestore.h"
#include "shell/ServicoMensagens.h"
#include "shell/Utilitarios.h"
#include "shell/janelas/AplicacaoZelt.h"
#include "shell/janelas/SessaoContribuinte.h"
#include "shell/janelas/TFSobre.h"
#include "shell/janelas/TFoDialGc.h"
#include "shell/janelas/TratadorOcioso.h"
#include "shell/janelas/comum/AposPrimeiroQuadro.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/Escala.h"
#include "shell/janelas/comum/IconesFerramentas.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "store/Contribuintes.h"
#include "store/janelas/RegistroContribuintes.h"
#include "verify/VerificaPendencias.h"
#include "verify/janelas/TFoPendenc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <optional>

namespace {

// QPointer turns null when the window is destroyed, so FoPrincipal and AtualizaTitulo see null
// instead of a dangling pointer.
QPointer<TFoPrincipal> principal;

using Tratador = void (TFoPrincipal::*)();

// criaMenu adds a top-level entry to the menu bar; when submenu is set, the menu is only created
// and is placed later where a kItens row names it without a handler.
struct DefinicaoMenu {
    const char* nome;
    const char* texto;
    bool submenu;  // placed by its row in kItens
};

// The top-level menus appear on the bar in this order. All of them are built before any item, so
// kItens may refer to a submenu on any row.
const DefinicaoMenu kMenus[] = {
    {"MiContribuinte", "&Contribuinte", false},
    {"MiPreenchimento", "&Preenchimento", false},
    {"MiFerramentas", "&Ferramentas", false},
    {"MiSeguranca", "Có&pia de Segurança ", true},
    {"MiAjuda", "&Ajuda", false},
};

// tag is stored as a property and read back by shared handlers through sender(). The three
// Preenchimento items share MiBemImovelClick, and their tags 1 to 3 pick list tabs 0 to 2.
struct DefinicaoItem {
    const char* menu;
    const char* nome;  // null: a separator; a submenu's name without a handler
    const char* texto;
    const char* atalho;
    CodigoAjuda contexto;
    int tag;
    Tratador tratador;
};

// Items in menu order.
const DefinicaoItem kItens[] = {
    {"MiContribuinte", "MiNova", "&Novo...", "Ctrl+N", AjudaNovo, 0, &TFoPrincipal::NovaDeclaracaoClick},
    {"MiContribuinte", "MiAbrir", "&Selecionar...", "Ctrl+S", AjudaSelecionar, 0, &TFoPrincipal::AbrirDeclaracaoClick},
    {"MiContribuinte", "MiFechar", "&Fechar...", "", AjudaFechar, 0, &TFoPrincipal::FecharDeclaracaoClick},
    {"MiContribuinte", "MiExcluir", "&Excluir...", "", AjudaExcluir, 0, &TFoPrincipal::ExcluirDeclaracaoClick},
    {"MiContribuinte", nullptr, nullptr, nullptr, SemAjuda, 0, nullptr},
    {"MiContribuinte", "MiConfigurarImpr", "&Configurar Impressora ...", "", AjudaImpressora, 0,
     &TFoPrincipal::MiConfigurarImprClick},
    {"MiContribuinte", "MiImprimir", "&Imprimir ...", "Ctrl+P", AjudaImprimir, 0,
     &TFoPrincipal::ImprimirDeclaracaoClick},
    {"MiContribuinte", nullptr, nullptr, nullptr, SemAjuda, 0, nullptr},
    {"MiContribuinte", "MiSair", "Sai&r do Programa", "Alt+F4", AjudaSair, 0, &TFoPrincipal::MiSairClick},
    {"MiPreenchimento", "MiBemImovel", "Bem &Imóvel", "", AjudaPreenchimento, 1, &TFoPrincipal::MiBemImovelClick},
    {"MiPreenchimento", "MiBemMovel", "Bem &Móvel", "", AjudaPreenchimento, 2, &TFoPrincipal::MiBemImovelClick},
    {"MiPreenchimento", "MiParticipacaoSocietaria", "Participação &Societária", "", AjudaPreenchimento, 3,
     &TFoPrincipal::MiBemImovelClick},
    {"MiFerramentas", "MiVerificarpendencias", "&Verificar pendências ...", "", AjudaPendencias, 0,
     &TFoPrincipal::MiVerificarPendenciasClick},
    {"MiFerramentas", "MiSeguranca", nullptr, nullptr, SemAjuda, 0, nullptr},
    {"MiSeguranca", "MiGravar", "&Gravar ...", "Ctrl+B", AjudaCopiaSeguranca, 0, &TFoPrincipal::GravarCopiaClick},
    {"MiSeguranca", "MiRestaurar", "&Restaurar...", "Ctrl+T", AjudaCopiaSeguranca, 0, &TFoPrincipal::MiRestaurarClick},
    {"MiFerramentas", "ExportarparaTALU2000", "&Exportar para TALU2011...", "", AjudaExportacao, 0,
     &TFoPrincipal::ExportarparaTALU2000Click},
    {"MiFerramentas", "MiCalculadora", "&Calculadora", "", AjudaCalculadora, 0, &TFoPrincipal::CalculadoraClick},
    {"MiAjuda", "MiConteudo", "&Conteúdo", "", AjudaConteudo, 1, &TFoPrincipal::MiAjudaCampoClick},
    {"MiAjuda", "MiManual", "&Instruções de Preenchimento", "", AjudaInstrucoes, 2, &TFoPrincipal::MiAjudaCampoClick},
    {"MiAjuda", "MiAjudaCampo", "&Ajuda de Campo", "F1", SemAjuda, 0, &TFoPrincipal::MiAjudaCampoClick},
    {"MiAjuda", "PrgsTALU", "Programas de TALU &disponibilizados pela TLV", "", AjudaProgramas, 4,
     &TFoPrincipal::MiAjudaCampoClick},
    {"MiAjuda", nullptr, nullptr, nullptr, SemAjuda, 0, nullptr},
    {"MiAjuda", "MiSobre", "&Sobre ...", "", SemAjuda, 0, &TFoPrincipal::MiSobreClick},
};

// Without an icon, the button shows dica as its caption and has no tool tip. SBConsolid has
// neither icon nor dicaLonga, so it shows "Consolidação" with an empty tool tip and an empty
// status tip.
struct DefinicaoBotaoBarra {
    const char* nome;
    const char* dica;       // tool tip; the caption when there is no icon
    const char* dicaLonga;  // status line; null: the tool tip
    std::optional<Icone> icone;
    int tag;
    Tratador tratador;
    bool separadorAntes;
};

// SbAjuda's tag 24 matches no case in ContextoDoComandoAjuda, so it asks for the current field's
// help like MiAjudaCampo.
const DefinicaoBotaoBarra kBotoesBarra[] = {
    {"SbNovaDeclaracao", "Novo", "Cria novo demonstrativo", Icone::Novo, 0, &TFoPrincipal::NovaDeclaracaoClick, false},
    {"SbAbrirDeclaracao", "Selecionar", "Abre uma declaração já existente", Icone::Abrir, 0,
     &TFoPrincipal::AbrirDeclaracaoClick, false},
    {"SbFecharDeclaracao", "Fechar", "Fecha a declaração", Icone::Fechar, 0, &TFoPrincipal::FecharDeclaracaoClick,
     false},
    {"SbImprimir", "Imprimir", "Imprime uma declaração", Icone::Imprimir, 0, &TFoPrincipal::ImprimirDeclaracaoClick,
     false},
    {"SbVerificar", "Verificar pendências", nullptr, Icone::Verificar, 0, &TFoPrincipal::MiVerificarPendenciasClick,
     true},
    {"SbCalculadora", "Calculadora", nullptr, Icone::Calculadora, 0, &TFoPrincipal::CalculadoraClick, false},
    {"icopia", "Gravar Cópia de Segurança", "Grava cópia de segurança", Icone::GravarCopia, 0,
     &TFoPrincipal::GravarCopiaClick, true},
    {"iconversao", "Restaurar Cópia de Segurança", nullptr, Icone::RestaurarCopia, 0, &TFoPrincipal::MiRestaurarClick,
     false},
    {"SbExportar", "Exportar para TALU2011", nullptr, Icone::Exportar, 0, &TFoPrincipal::ExportarparaTALU2000Click,
     false},
    {"SbAjuda", "Ajuda", nullptr, Icone::Ajuda, 24, &TFoPrincipal::MiAjudaCampoClick, true},
    {"SBConsolid", "Consolidação", nullptr, std::nullopt, 0, &TFoPrincipal::SBConsolidClick, true},
};

// These are enabled only while a taxpayer is open. Field help from the menu is off without one,
// while F1 is still handled in keyPressEvent.
const QStringList kComandosDoContribuinte = {
    "MiFechar", "SbFecharDeclaracao", "SbVerificar", "MiVerificarpendencias", "SBConsolid", "MiAjudaCampo",
};
// These are enabled while at least one taxpayer is registered (AtualizaListaContribuintes).
const QStringList kComandosDoCadastro = {"SbAbrirDeclaracao", "MiAbrir", "MiExcluir", "MiImprimir", "SbImprimir"};
// These are enabled while the calculator window is closed, so it cannot be opened twice from here.
const QStringList kComandosDaCalculadora = {"MiCalculadora", "SbCalculadora"};

const QColor kCorFundo(255, 255, 179);

}  // namespace

TFoPrincipal* FoPrincipal() { return principal.data(); }

// With an empty cpf the caption is the program title alone; otherwise it is the title, " - ", the
// formatted CPF, a space and the name.
QString TituloPrincipal(const QString& cpf, const QString& nome)
{
    const QString titulo = QString::fromUtf8(kTituloPrograma);
    if (cpf.isEmpty())
        return titulo;
    return titulo + " - " + FormataCpfCnpj(cpf) + ' ' + nome;
}

void AtualizaTitulo(const QString& cpf, const QString& nome)
{
    if (principal)
        principal->setWindowTitle(TituloPrincipal(cpf, nome));
}

TFoPrincipal::TFoPrincipal(QWidget* pai) : QMainWindow(pai), ocioso_(new TratadorOcioso(this))
{
    // The window registers itself before anything else, so FoPrincipal returns it from here on.
    principal = this;
    setObjectName("FoPrincipal");
    setWindowTitle(QString::fromUtf8(kTituloPrograma));
    DefineContextoAjuda(this, AjudaConteudo);

    auto* cliente = new QWidget(this);
    cliente->setObjectName("AreaCliente");
    QPalette paleta = cliente->palette();
    paleta.setColor(QPalette::Window, kCorFundo);
    cliente->setPalette(paleta);
    cliente->setAutoFillBackground(true);
    setCentralWidget(cliente);
    // The first call creates the status bar, which shows the actions' status tips.
    statusBar();

    // criaMenu must run before HabilitaComandos, which dereferences menuPreenchimento_ and finds
    // the actions by name.
    criaMenu();
    criaBarraDeFerramentas();
    HabilitaComandos(false);
    // The calculator's commands follow its window wherever it was opened.
    connect(&AvisosCalculadora(), &AvisoCalculadora::abertaMudou, this,
            [this] { habilita(kComandosDaCalculadora, !CalculadoraAberta()); });
    // This static hook captures this, which is why the destructor clears it.
    TFoDesdobramento::abreCalculadora = [this] { AbreCalculadora(this); };

    // When the application object is not an AplicacaoZelt, the cast gives null and no connection
    // is made.
    if (auto* app = qobject_cast<AplicacaoZelt*>(QCoreApplication::instance())) {
        connect(app, &AplicacaoZelt::recursosInsuficientes, this, [this] {
            if (contribuinteAberto_)
                FecharDeclaracaoClick();
        });
    }

    // The starting size is 640 by 453 before scaling. The window is then centred horizontally and
    // placed at the top of the screen.
    resize(Escala(this, 640), Escala(this, 453));
    if (const QScreen* tela = screen())
        move(tela->geometry().x() + (tela->geometry().width() - width()) / 2, tela->geometry().y());
    // This needs the menu bar and the tool bar built, since it reads their size hints.
    ajustaLimites();
}

TFoPrincipal::~TFoPrincipal()
{
    // The calculator goes with its owner; nothing is left to enable.
    disconnect(&AvisosCalculadora(), nullptr, this, nullptr);
    // Without this, the hook would keep calling AbreCalculadora with a destroyed window.
    TFoDesdobramento::abreCalculadora = nullptr;
}

// Two passes: the first creates every menu and installs this window as its event filter, so F1 on
// a highlighted item reaches eventFilter. The second adds the rows in order. A null nome gives a
// separator, and a null handler inserts the submenu of that name.
void TFoPrincipal::criaMenu()
{
    auto* barraMenu = menuBar();
    barraMenu->setObjectName("MmMenuPrincipal");
    QHash<QString, QMenu*> menus;
    for (const DefinicaoMenu& d : kMenus) {
        QMenu* menu =
            d.submenu ? new QMenu(QString::fromUtf8(d.texto), this) : barraMenu->addMenu(QString::fromUtf8(d.texto));
        menu->setObjectName(d.nome);
        menu->installEventFilter(this);
        menus.insert(d.nome, menu);
    }
    // Kept so HabilitaComandos can hide or show the whole Preenchimento menu.
    menuPreenchimento_ = menus.value("MiPreenchimento");
    for (const DefinicaoItem& d : kItens) {
        QMenu* menu = menus.value(d.menu);
        if (!d.nome) {
            menu->addSeparator();
            continue;
        }
        if (!d.tratador) {
            menu->addMenu(menus.value(d.nome));
            continue;
        }
        QAction* acao = menu->addAction(QString::fromUtf8(d.texto));
        acao->setObjectName(d.nome);
        // An empty atalho gives an empty key sequence, so the item has no shortcut.
        acao->setShortcut(QKeySequence(QString::fromUtf8(d.atalho)));
        acao->setProperty("tag", d.tag);
        DefineContextoAjuda(acao, d.contexto);
        // triggered carries a bool, which Qt allows to go to these argument-less slots.
        connect(acao, &QAction::triggered, this, d.tratador);
    }
}

void TFoPrincipal::criaBarraDeFerramentas()
{
    barra_ = addToolBar(QStringLiteral("Ferramentas"));
    barra_->setObjectName("PaFerramentas");
    barra_->setMovable(false);
    barra_->setFloatable(false);
    barra_->setContextMenuPolicy(Qt::PreventContextMenu);
    // Icons are 24 pixels before Escala scales them.
    barra_->setIconSize(QSize(Escala(this, 24), Escala(this, 24)));
    for (const DefinicaoBotaoBarra& d : kBotoesBarra) {
        if (d.separadorAntes)
            barra_->addSeparator();
        const QString dica = QString::fromUtf8(d.dica);
        QAction* acao = barra_->addAction(dica);
        acao->setObjectName(d.nome);
        if (d.icone)
            acao->setIcon(IconeFerramenta(*d.icone));
        acao->setToolTip(d.icone ? dica : QString());
        // The status tip is dicaLonga when given, else the tool tip. SbVerificar gets "Verificar
        // pendências" for both; SBConsolid gets none.
        acao->setStatusTip(d.dicaLonga ? QString::fromUtf8(d.dicaLonga) : (d.icone ? dica : QString()));
        acao->setProperty("tag", d.tag);
        connect(acao, &QAction::triggered, this, d.tratador);
    }
}

// findChild searches all descendants by object name and gives null when none matches. Menu items
// and buttons use distinct names, such as MiFechar and SbFecharDeclaracao.
QAction* TFoPrincipal::Comando(const QString& nome) const { return findChild<QAction*>(nome); }

void TFoPrincipal::habilita(const QStringList& nomes, bool habilitado)
{
    for (const QString& nome : nomes) {
        // A name with no action is skipped silently.
        if (QAction* acao = Comando(nome))
            acao->setEnabled(habilitado);
    }
}

void TFoPrincipal::HabilitaComandos(bool contribuinteAberto)
{
    habilita(kComandosDoContribuinte, contribuinteAberto);
    // Hiding the menu's action removes "&Preenchimento" from the menu bar instead of only greying
    // it out.
    menuPreenchimento_->menuAction()->setVisible(contribuinteAberto);
    habilita(kComandosDaCalculadora, !CalculadoraAberta());
}

void TFoPrincipal::AtualizaListaContribuintes() { habilita(kComandosDoCadastro, ExisteContribuinte()); }

void TFoPrincipal::ajustaLimites()
{
    // The height of just the menu bar plus the tool bar: for example 22 + 34 = 56.
    const int barras = menuBar()->sizeHint().height() + barra_->sizeHint().height();
    const int alturaTela = screen() ? screen()->geometry().height() : 768;
    setMinimumWidth(Escala(this, 640));
    setMinimumHeight(barras);
    // With a taxpayer open, the minimum and maximum heights are equal, so the window is pinned to
    // its bars, 56 pixels in the example. Otherwise it may grow to the screen height less 30; 768
    // is assumed when there is no screen.
    setMaximumHeight(contribuinteAberto_ ? barras : alturaTela - 30);
}

void TFoPrincipal::MostraContribuinteAberto(bool aberto)
{
    // The flag is set first because HabilitaComandos' callers and ajustaLimites read it.
    contribuinteAberto_ = aberto;
    HabilitaComandos(aberto);
    centralWidget()->setVisible(!aberto);
    statusBar()->setVisible(!aberto);
    ajustaLimites();
    if (aberto) {
        // showNormal leaves the maximised state, so the setGeometry below takes effect: full
        // available width, height equal to the bars.
        showNormal();
        const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        setGeometry(tela.x(), tela.y(), tela.width(), minimumHeight());
    } else if (!fechandoJanela_) {
        Exibe();
    }
}

void TFoPrincipal::Exibe()
{
    // The size a maximised window has, also where no window manager
    // maximises it.
    if (const QScreen* tela = screen())
        setGeometry(tela->geometry().x(), tela->geometry().y(), tela->geometry().width(),
                    tela->geometry().height() - 30);
    showMaximized();
}

CodigoAjuda TFoPrincipal::ContextoAtual() const { return ocioso_->contextoAtual(); }

CodigoAjuda TFoPrincipal::ContextoDoComandoAjuda(int tag) const
{
    // Tags 1, 2 and 4 come from the Ajuda items. Tag 0 (MiAjudaCampo) and 24 (SbAjuda) give the
    // focused field's context when a taxpayer is open, and the contents page otherwise.
    switch (tag) {
    case 1: return AjudaConteudo;
    case 2: return AjudaInstrucoes;
    case 4: return AjudaProgramas;
    default: return contribuinteAberto_ ? ContextoAtual() : AjudaConteudo;
    }
}

void TFoPrincipal::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // Only the first show does this work; later shows, such as after a minimise, only pass the
    // event on.
    if (introducaoMostrada_)
        return;
    introducaoMostrada_ = true;
    // An empty cpf sets the plain program title.
    AtualizaTitulo({}, {});
    // The store is first read once the window is on screen, right after its
    // first frame: whether a taxpayer is recorded turns on the commands that
    // need one. A taxpayer table that cannot be opened is reported then,
    // with the folder and the reason, rather than at the first command; the
    // program goes on (the user may mend the INI and start again).
    AposPrimeiroQuadro(this, [this] {
        // The commands are set before the table check reports anything, and the modal introduction
        // comes last, after any such report.
        AtualizaListaContribuintes();
        ContribuintesAcessiveis();
        MostraIntroducao(this);
    });
}

void TFoPrincipal::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange)
        emit estadoJanelaMudou(windowState());
    // Whenever the window is activated and not maximised, it goes back to the left edge and keeps
    // its vertical position.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !isMaximized() && x() != 0)
        move(0, y());
}

// F1 with the field-help command disabled still opens the window's help.
void TFoPrincipal::keyPressEvent(QKeyEvent* evento)
{
    if (!TrataTeclaAjuda(this, evento))
        QMainWindow::keyPressEvent(evento);
}

// F1 on a highlighted menu item opens that item's help.
bool TFoPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* menu = qobject_cast<QMenu*>(objeto);
    if (menu && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1) {
        // Only items with their own help context are handled; any other F1 goes on to the default
        // handling.
        const CodigoAjuda contexto = ContextoProprio(menu->activeAction());
        if (contexto) {
            // Every open popup, submenus and the parent menu alike, is closed before the help
            // opens.
            while (QWidget* aberto = QApplication::activePopupWidget())
                aberto->close();
            // The help is queued, so it opens after the popups have finished closing. The context
            // is captured by value.
            QTimer::singleShot(0, this, [contexto] { JanelaAjuda::Mostra(contexto); });
            return true;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TFoPrincipal::TrazParaFrente()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

namespace {

// Commands that need the taxpayer closed ask first when one is open.
bool fechaAntesDe(TFoPrincipal& janela, const QString& pergunta, CodigoAjuda contextoAjuda = SemAjuda)
{
    // Nothing open means nothing to ask. A "no" cancels the command, and a close refused by an
    // editor also cancels it.
    if (!janela.ContribuinteAberto())
        return true;
    if (!PerguntaSimNao(pergunta, contextoAjuda))
        return false;
    return janela.FechaDeclaracao();
}

}  // namespace

void TFoPrincipal::NovaDeclaracaoClick()
{
    if (!fechaAntesDe(*this, QStringLiteral("Deseja fechar este demonstrativo e abrir um novo?"), AjudaFechar))
        return;
    const QString cpf = NovoContribuinte(this);
    // The list is refreshed even when the dialog returns an empty cpf, since registrations may
    // have changed anyway.
    AtualizaListaContribuintes();
    if (!cpf.isEmpty())
        AbreContribuinte(cpf);
}

void TFoPrincipal::AbrirDeclaracaoClick()
{
    if (!fechaAntesDe(*this, QStringLiteral("Deseja fechar este demonstrativo e abrir outro?")))
        return;
    const QString cpf = SelecionaContribuinte(this);
    if (!cpf.isEmpty())
        AbreContribuinte(cpf);
}

void TFoPrincipal::FecharDeclaracaoClick() { FechaDeclaracao(); }

bool TFoPrincipal::FechaDeclaracao()
{
    // The cpf is read before closing so the handler below can reopen the same taxpayer.
    const QString cpf = CpfAberto();
    bool fechou = false;
    try {
        fechou = FechaContribuinte();
    } catch (...) {
        // A close that failed half-way leaves the taxpayer open as it was.
        if (!cpf.isEmpty())
            RestauraContribuinte(cpf);
        AtualizaListaContribuintes();
        // The exception is rethrown after the taxpayer is restored and the commands are updated.
        throw;
    }
    AtualizaListaContribuintes();
    return fechou;
}

void TFoPrincipal::ExcluirDeclaracaoClick()
{
    if (!fechaAntesDe(*this,
                      QStringLiteral("Para excluir contribuintes, é necessário fechar o demonstrativo. "
                                     "Deseja prosseguir?")))
        return;
    // The command is off while nobody is registered; there is nothing to show.
    if (ExisteContribuinte())
        ExcluiContribuintes(this);
    // The list is refreshed whether or not anything was deleted, keeping the cadastro commands in
    // step with the store.
    AtualizaListaContribuintes();
}

void TFoPrincipal::MiConfigurarImprClick() { ConfiguraImpressora(this); }

void TFoPrincipal::ImprimirDeclaracaoClick()
{
    // The run builds and frees the collections of each taxpayer it prints;
    // the open taxpayer gets fresh ones afterwards, also when it failed.
    const QString cpf = CpfAberto();
    // The collections are released before printing and rebuilt by the guard on any exit, including
    // an exception from ImprimeDeclaracoes.
    if (!cpf.isEmpty())
        LiberaBens();
    const auto refaz = qScopeGuard([&cpf] {
        if (!cpf.isEmpty())
            CriaBens(cpf);
    });
    ImprimeDeclaracoes(cpf, this);
}

void TFoPrincipal::MiSairClick() { close(); }

void TFoPrincipal::MiBemImovelClick()
{
    // A menu tag of 1 to 3 selects tab 0 to 2; a direct call with no sender selects tab 0.
    const int tag = sender() ? sender()->property("tag").toInt() : 1;
    SelecionaAbaLista(tag - 1);
}

void TFoPrincipal::MiVerificarPendenciasClick()
{
    const QString cpf = CpfAberto();
    // This is possible because the command is disabled, not hidden, and can still be called
    // directly.
    if (cpf.isEmpty())
        return;
    // The pendencies window is installed before VerificaPendencias runs.
    InstalaJanelaPendencias(this);
    VerificaPendencias(cpf, true);
}

void TFoPrincipal::GravarCopiaClick()
{
    if (!fechaAntesDe(*this,
                      QStringLiteral("Para fazer a cópia de segurança, é necessário fechar o demonstrativo. "
                                     "Deseja prosseguir?")))
        return;
    CopiaSeguranca(this);
}

void TFoPrincipal::MiRestaurarClick()
{
    if (!fechaAntesDe(*this,
                      QStringLiteral("Para restaurar a cópia de segurança, é necessário fechar o "
                                     "demonstrativo. Deseja prosseguir?")))
        return;
    RestauraCopia(this);
    // A restore can add or remove registrations, so the cadastro commands are recomputed.
    AtualizaListaContribuintes();
}

void TFoPrincipal::ExportarparaTALU2000Click()
{
    if (!fechaAntesDe(*this,
                      QStringLiteral("Para fazer a exportação para o TALU2011 é necessário fechar o "
                                     "demonstrativo. Deseja prosseguir?")))
        return;
    Exporta({}, this);
}

void TFoPrincipal::CalculadoraClick() { AbreCalculadora(this); }

// The :: prefix calls the free function; without it the call would recurse into this member.
bool TFoPrincipal::CalculadoraAberta() const { return ::CalculadoraAberta(); }

void TFoPrincipal::MiAjudaCampoClick()
{
    // A direct call with no sender gives tag 0, which is field help.
    const int tag = sender() ? sender()->property("tag").toInt() : 0;
    JanelaAjuda::Mostra(ContextoDoComandoAjuda(tag));
}

void TFoPrincipal::MiSobreClick() { MostraSobre(this); }

void TFoPrincipal::SBConsolidClick()
{
    if (CpfAberto().isEmpty())
        return;
    // Made at the first consolidation, not at start-up, and kept for the
    // rest of the run.
    if (!FoResumo())
        TFoResumo::CriaPermanente(this);
    MostraConsolidacao(CpfAberto(), this);
}

// The :: prefix reaches the registry function rather than this virtual member.
bool TFoPrincipal::ExisteContribuinte() const { return ::ExisteContribuinte(); }

void TFoPrincipal::closeEvent(QCloseEvent* evento)
{
    {
        // The window is going: closing the taxpayer must not show it again.
        const QScopedValueRollback<bool> fechando(fechandoJanela_, true);
        // An editor kept open by the user's answer keeps the program running.
        if (!CpfAberto().isEmpty() && !FechaContribuinte()) {
            // The close is refused, and the window and taxpayer stay as they were.
            evento->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(evento);
}
