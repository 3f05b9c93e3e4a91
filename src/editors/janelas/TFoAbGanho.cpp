/*
 * A window with one tab for each of the three kinds of alienated assets. Each page pairs a TTabela
 * filtered to the taxpayer's CPF with a TGradeItens list and a bar of five buttons. recarrega
 * refills a page's list and enables or disables the buttons that need a selection. Opening or
 * creating an item opens an editor window and hides this one; at most one visible editor is
 * allowed at a time. A deletion left pending in exclusaoPendente_ is carried out when the window
 * is shown, or in FechaEditores. closeEvent closes the editors first, unless the close came from
 * FechaSemFecharContribuinte.
 */
#include "editors/janelas/TFoAbGanho.h"

#include "editors/ExclusaoPendente.h"

#include "editors/janelas/FigurasListaBens.h"
#include "editors/janelas/TFoGanbmove.h"
#include "editors/janelas/TFoGanimove.h"
#include "editors/janelas/TFoGanparti.h"
#include "editors/janelas/TGradeItens.h"
#include "engine/Bens.h"
#include "engine/ExclusaoItem.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/Escala.h"
#include "shell/janelas/comum/IconesFerramentas.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/TeclasGrade.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "store/AcessoTabelas.h"
#include "store/ErroBanco.h"
#include "store/FiltroContribuinte.h"
#include "store/ItensBens.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Design size in unscaled pixels; Escala scales it for the window's minimum size.
constexpr int kLarguraProjeto = 640;
constexpr int kAlturaProjeto = 373;

// One page's fixed data: the natureza code, the tab text, and the object names of the picture,
// grid, bar and buttons. It also holds the table's object name and file name, a description field
// and the list title.
struct DefinicaoPagina {
    const char* natureza;
    const char* aba;
    const char* imagem;
    const char* grade;
    const char* barra;
    // The order new, open, delete, close, help is shared with kBotoes and iconeBotao, indices 0 to
    // 4.
    const char* botoes[5];  // new, open, delete, close, help
    const char* tabela;
    const char* arquivo;
    const char* descricao;
    const char* titulo;
};

// Entry order gives both the tab index and the tipo used throughout. natureza is the index plus
// one: "2" is the Bem Móvel page at index 1.
const DefinicaoPagina kPaginas[TFoAbGanho::kTipos] = {
    {"1",
     "Bem Imóvel",
     "ImgImovel",
     "SgImovel",
     "SpeedBarImovel",
     {"BtNovoImovel", "SbAbrirImov", "SbEliminarImov", "SbFecharImov", "SbHelpImov"},
     "tbgc_imove",
     "GC_IMOVE",
     "TX_BEM",
     "Relação de bens imóveis alienados"},
    {"2",
     "Bem Móvel",
     "ImgMovel",
     "SgMovel",
     "SpeedBarMovel",
     {"SbNovoMov", "SbAbrirMov", "SbEliminarMov", "SbFecharMov", "SbHelpMov"},
     "tbgc_bmove",
     "GC_BMOVE",
     "TX_BEM",
     "Relação de bens móveis alienados"},
    {"3",
     "Participação Societária",
     "ImgPart",
     "SgParticipacao",
     "SpeedBarParticip",
     {"BtNovoPS", "SbAbrirPS", "SbEliminarPS", "SbFecharPS", "SbHelpPS"},
     "tbgc_parti",
     "GC_PARTI",
     "NM_SOC",
     "Relação de participações societárias alienadas"},
};

struct DefinicaoBotao {
    const char* texto;
    const char* dica;
};

const DefinicaoBotao kBotoes[5] = {
    {"Novo", "Cria um novo demonstrativo"},
    {"Abrir", "Abre um  demonstrativo existente"},
    {"Excluir", "Elimina demonstrativo"},
    {"Fechar", "Fecha os demonstrativos"},
    {"Ajuda", "Ajuda"},
};

// Index 4, and any index above the known ones, gets the help icon.
QIcon iconeBotao(int indice)
{
    switch (indice) {
    case 0: return IconeFerramenta(Icone::Novo);
    case 1: return IconeFerramenta(Icone::Abrir);
    case 2: return IconeEliminar();
    case 3: return IconeFerramenta(Icone::Fechar);
    default: return IconeFerramenta(Icone::Ajuda);
    }
}

// An error whose text contains "busy" shows the sharing message with OK and Help and then calls
// Aborta. The general message names the table by its file name.
void mostraFalhaAbertura(const TTabela& tabela, const ErroBanco& erro)
{
    if (erro.texto().contains(QStringLiteral("busy"))) {
        PedidoMensagem p;
        p.tipo = TipoCaixa::Erro;
        p.texto = QString::fromUtf8(kTextoShare);
        p.botoes = BotaoOk | BotaoAjuda;
        p.contextoAjuda = AjudaShare;
        ServicoMensagens::atual().mostra(p);
        Aborta();
    }
    MostraMensagem(nullptr, MsgTabelaInacessivel, QStringLiteral(": '") + tabela.nomeTabela() + u'\'');
}

}  // namespace

TFoAbGanho::TFoAbGanho(const QString& cpf, QWidget* dono)
    : QWidget(dono, Qt::Window), cpf_(cpf.left(14)), abas_(new QTabWidget(this))
{
    setObjectName("FoAbGanho");
    setWindowTitle(QStringLiteral("Tipos de bens ou direitos alienados"));
    setAttribute(Qt::WA_DeleteOnClose);
    DefineContextoAjuda(this, AjudaPreenchimento);

    abas_->setObjectName("TnGanho");
    // Pages are added in tipo order, so each tab index equals its tipo.
    for (int tipo = 0; tipo < kTipos; ++tipo)
        abas_->addTab(criaPagina(tipo), QString::fromUtf8(kPaginas[tipo].aba));
    // The list of the page in view takes the keys.
    connect(abas_, &QTabWidget::currentChanged, this, [this](int tipo) {
        // currentChanged can report -1; the focus moves only while the window is on screen.
        if (tipo >= 0 && tipo < kTipos && isVisible())
            paginas_[tipo].grade->setFocus(Qt::OtherFocusReason);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(abas_);
    setMinimumSize(Escala(this, kLarguraProjeto), Escala(this, kAlturaProjeto));
}

TFoAbGanho::~TFoAbGanho() = default;

QWidget* TFoAbGanho::criaPagina(int tipo)
{
    const DefinicaoPagina& d = kPaginas[tipo];
    auto* pagina = new QWidget(abas_);
    Pagina& p = paginas_[tipo];
    // This text is what ExcluiItem receives as the item's kind.
    p.natureza = QString::fromLatin1(d.natureza);

    p.tabela = new TTabela(QString::fromLatin1(d.tabela), this);
    p.tabela->defineNomeTabela(QString::fromLatin1(d.arquivo));
    // Indexed by CPF and then item number.
    p.tabela->defineIndice({QStringLiteral("NR_CPF"), QStringLiteral("NR_ITEM")});
    p.tabela->defineExclusiva(true);

    auto* imagem = new QLabel(pagina);
    imagem->setObjectName(d.imagem);
    imagem->setPixmap(FiguraTipoBem(tipo, Escala(this, 48)));

    auto* barra = new QWidget(pagina);
    barra->setObjectName(d.barra);
    auto* botoes = new QHBoxLayout(barra);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(2);
    QToolButton* criados[5];
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(barra);
        b->setObjectName(d.botoes[i]);
        b->setText(QString::fromUtf8(kBotoes[i].texto));
        b->setToolTip(QString::fromUtf8(kBotoes[i].dica));
        b->setStatusTip(QString::fromUtf8(kBotoes[i].dica));
        b->setIcon(iconeBotao(i));
        b->setIconSize(QSize(Escala(this, 24), Escala(this, 24)));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setMinimumWidth(Escala(this, 64));
        botoes->addWidget(b);
        criados[i] = b;
    }
    // Only Abrir and Eliminar are kept, because recarrega switches them with the list's contents.
    p.abrir = criados[1];
    p.eliminar = criados[2];
    // tipo is captured by value, so each page's buttons act on that page alone.
    connect(criados[0], &QToolButton::clicked, this, [this, tipo] { NovoClick(tipo); });
    connect(criados[1], &QToolButton::clicked, this, [this, tipo] { AbrirClick(tipo); });
    connect(criados[2], &QToolButton::clicked, this, [this, tipo] { EliminarClick(tipo); });
    connect(criados[3], &QToolButton::clicked, this, &TFoAbGanho::FecharClick);
    connect(criados[4], &QToolButton::clicked, this, &TFoAbGanho::AjudaClick);

    p.grade = new TGradeItens(QString::fromUtf8(d.titulo), pagina);
    p.grade->setObjectName(d.grade);
    connect(p.grade, &QTableWidget::cellDoubleClicked, this, [this, tipo] { AbrirClick(tipo); });
    // Enter opens the selected item, as Abrir does.
    NavegaPorLinhas(p.grade, [this, tipo] { AbrirClick(tipo); });

    // The picture sits over the grid's left edge; the buttons are centred.
    auto* topo = new QHBoxLayout;
    topo->addWidget(imagem, 0, Qt::AlignLeft | Qt::AlignVCenter);
    topo->addStretch(1);
    topo->addWidget(barra, 0, Qt::AlignCenter);
    topo->addStretch(1);
    // A space as wide as the picture balances it on the right, so the bar sits at the page's
    // centre.
    topo->addSpacing(imagem->sizeHint().width());
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(topo);
    layout->addWidget(p.grade, 1);
    return pagina;
}

void TFoAbGanho::AbreTabelas()
{
    // Tables already open are skipped, so a later call opens only the closed ones.
    for (Pagina& p : paginas_) {
        if (p.tabela->aberta())
            continue;
        p.tabela->defineDiretorio(DiretorioDados());
        try {
            p.tabela->abre();
        } catch (const ErroBanco& e) {
            // A failure closes every page's table, including those opened earlier in this loop.
            for (Pagina& aberta : paginas_)
                aberta.tabela->fecha();
            mostraFalhaAbertura(*p.tabela, e);
        }
    }
}

// Opens the table if needed, filters it to the CPF and fills the grid with one item per row, as
// its number and description. It then leaves the table on its first row. It returns the number of
// the last row read, or 0 when the filtered table has no rows.
int TFoAbGanho::CarregaLista(TTabela& tabela, TGradeItens& grade)
{
    if (!tabela.aberta()) {
        tabela.defineDiretorio(DiretorioDados());
        tabela.abre();
    }
    FiltraContribuinte(tabela, cpf_);
    // Participation pages describe an item by NM_SOC; the other two by TX_BEM.
    const bool participacao = tabela.nomeBase() == QLatin1String("GC_PARTI");
    const QString campoDescricao = participacao ? QStringLiteral("NM_SOC") : QStringLiteral("TX_BEM");
    grade.Limpa();
    QString ultimo;
    for (tabela.primeiro(); !tabela.fim(); tabela.proximo()) {
        ultimo = tabela.campo(QStringLiteral("NR_ITEM")).comoTexto();
        grade.DefineItem(ultimo.toInt(), ultimo, tabela.campo(campoDescricao).comoTexto());
    }
    tabela.primeiro();
    return ultimo.toInt();
}

void TFoAbGanho::recarrega(int tipo)
{
    Pagina& p = paginas_[tipo];
    const int ultimo = CarregaLista(*p.tabela, *p.grade);
    p.grade->AjustaLinhas(ultimo);
    // A last item number of 0 means an empty list, so opening and deleting are disabled.
    p.abrir->setEnabled(ultimo != 0);
    p.eliminar->setEnabled(ultimo != 0);
}

void TFoAbGanho::PreencheListas()
{
    for (int tipo = 0; tipo < kTipos; ++tipo)
        recarrega(tipo);
}

// Any tipo other than Imovel and Movel gets the participations.
TBens* TFoAbGanho::colecao(int tipo)
{
    switch (tipo) {
    case Imovel: return Imoveis.get();
    case Movel: return Moveis.get();
    default: return Participacoes.get();
    }
}

void TFoAbGanho::SelecionaAba(int tipo)
{
    if (tipo >= 0 && tipo < kTipos)
        abas_->setCurrentIndex(tipo);
}

int TFoAbGanho::AbaAtual() const { return abas_->currentIndex(); }

TGradeItens* TFoAbGanho::Grade(Tipo tipo) const { return paginas_[tipo].grade; }

TTabela* TFoAbGanho::Tabela(Tipo tipo) const { return paginas_[tipo].tabela; }

QToolButton* TFoAbGanho::Botao(const QString& nome) const { return findChild<QToolButton*>(nome); }

bool TFoAbGanho::AbreEditor(int tipo, const QString& item)
{
    // One statement at a time: the list shown again while an editor is open
    // gives the user that editor back, never a second one over the same
    // tables.
    if (QWidget* aberto = EditorAberto()) {
        aberto->raise();
        aberto->activateWindow();
        return true;
    }
    // A tipo outside the three kinds gets an information message and false.
    if (tipo == Imovel)
        return AbreEditorImovel(this, cpf_, item);
    if (tipo == Movel)
        return AbreEditorBemMovel(item, cpf_, this);
    if (tipo == Participacao)
        return AbreEditorParticipacao(item, cpf_, this);
    MostraInformacao(QString::fromUtf8(kTextoEditorIndisponivel));
    return false;
}

void TFoAbGanho::NovoClick(int tipo)
{
    // A new item is asked for with the item text NV. The list hides only when an editor was
    // opened, or an open one was brought forward.
    if (AbreEditor(tipo, QStringLiteral("NV")))
        hide();
}

void TFoAbGanho::AbrirClick(int tipo)
{
    const QString item = paginas_[tipo].grade->ItemSelecionado();
    // With nothing selected, nothing happens.
    if (!item.isEmpty() && AbreEditor(tipo, item))
        hide();
}

void TFoAbGanho::EliminarClick(int tipo)
{
    Pagina& p = paginas_[tipo];
    const QString item = p.grade->ItemSelecionado();
    if (item.isEmpty())
        return;
    ExcluiItem(cpf_, p.natureza, item, colecao(tipo), true, p.tabela);
    // The page's list is read again after the deletion.
    recarrega(tipo);
}

void TFoAbGanho::FecharClick() { emit fechamentoPedido(); }

void TFoAbGanho::AjudaClick() { JanelaAjuda::Mostra(AjudaPreenchimento); }

void TFoAbGanho::AcompanhaEstado(Qt::WindowStates estado)
{
    // The window minimizes with its owner and is restored when the owner is not minimized.
    if (estado & Qt::WindowMinimized)
        showMinimized();
    else if (isMinimized())
        showNormal();
}

void TFoAbGanho::executaExclusaoPendente(int codigo)
{
    int natureza = 0;
    int numero = 0;
    if (!LeExclusaoPendente(codigo, natureza, numero))
        return;
    // The stored natureza, 1 to 3, maps to page index 0 to 2; NumeroItem gives the item text for
    // the number.
    Pagina& p = paginas_[natureza - 1];
    ExcluiItem(cpf_, p.natureza, NumeroItem(numero), colecao(natureza - 1), false, p.tabela);
}

void TFoAbGanho::aplicaExclusaoPendente()
{
    // The code is cleared before running, so neither a throw nor a later show repeats the
    // deletion.
    const int pendente = exclusaoPendente_;
    exclusaoPendente_ = 0;
    try {
        executaExclusaoPendente(pendente);
    } catch (...) {
        // The lists are refilled even when the deletion throws, and the exception is then passed
        // on.
        PreencheListas();
        throw;
    }
    PreencheListas();
    // The list takes the keys as soon as it shows: Down moves, Enter opens.
    const int tipo = abas_->currentIndex();
    // currentIndex is -1 when there is no tab; only a valid page gets the focus.
    if (tipo >= 0 && tipo < kTipos) {
        activateWindow();
        paginas_[tipo].grade->setFocus(Qt::OtherFocusReason);
    }
}

void TFoAbGanho::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // On showing, the window takes on its owner's minimized or normal state.
    if (const QWidget* dono = parentWidget())
        AcompanhaEstado(dono->windowState());
    aplicaExclusaoPendente();
}

QWidget* TFoAbGanho::EditorAberto() const
{
    // Only direct children that are visible top-level TFoEditorBem windows count as open editors.
    const QList<QWidget*> janelas = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* janela : janelas) {
        if (qobject_cast<TFoEditorBem*>(janela) && janela->isWindow() && janela->isVisible())
            return janela;
    }
    return nullptr;
}

bool TFoAbGanho::FechaEditores()
{
    // Editors are closed one at a time; the first that refuses to close stops the loop and returns
    // false.
    while (QWidget* editor = EditorAberto()) {
        if (!editor->close())
            return false;
    }
    // An editor gives the list back by showing it, which carries out the
    // deletion it left; a list on screen already must do it here.
    if (exclusaoPendente_)
        aplicaExclusaoPendente();
    return true;
}

void TFoAbGanho::closeEvent(QCloseEvent* evento)
{
    // Closed by the user while an editor is open (the list shown again
    // from the main window's menu): the editor closes first, or neither.
    if (!fechandoPeloRegistro_ && !FechaEditores()) {
        evento->ignore();
        return;
    }
    evento->accept();
    // fechada carries true for a close by the user, and false for one made through
    // FechaSemFecharContribuinte.
    emit fechada(!fechandoPeloRegistro_);
    FechaTabelasForm(this);
}

void TFoAbGanho::keyPressEvent(QKeyEvent* evento)
{
    // TrataEnter sees the key first; the base handling runs only when it did not take it.
    if (!TrataEnter(this, evento))
        QWidget::keyPressEvent(evento);
}

void TFoAbGanho::FechaSemFecharContribuinte()
{
    // With the flag set, closeEvent skips closing the editors and emits fechada(false).
    fechandoPeloRegistro_ = true;
    close();
}
