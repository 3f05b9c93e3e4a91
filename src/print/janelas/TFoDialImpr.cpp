/*
 * Print dialog for taxpayers' data. Its stacked pages lead from choosing taxpayers, to choosing
 * what to print and where, optionally to choosing items or DARF months. The print itself then runs
 * synchronously inside BtImprimirClick. Meanwhile the interruption callback pumps events, so the
 * progress timer and the Cancel button keep working; they share impressao_ and cancelado_ with the
 * running print. The chosen destination is remembered across dialogs in a file-level variable,
 * which the one-taxpayer summary print also sets.
 */
#include "print/janelas/TFoDialImpr.h"

#include "print/GravacaoPdf.h"

#include "engine/Bens.h"
#include "print/EmblemaImpressao.h"
#include "print/ItensImpressao.h"
#include "print/TImpressao.h"
#include "print/janelas/DestinosImpressao.h"
#include "print/janelas/IndicadorCircular.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "shell/Textos.h"
#include "shell/janelas/comum/CentraNaTela.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/ServicoArquivos.h"
#include "store/Contribuintes.h"
#include "store/ErroBanco.h"
#include "store/Tabela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

// kFimIndicador is the progress pie's maximum, so a progress fraction of 0,5 shows as 1000; the
// timer ticks every 250 ms.
constexpr int kFimIndicador = 2000;
constexpr int kIntervaloProgresso = 250;
// Shown in the CPF field in place of a CPF when several taxpayers are selected.
const QString kVarios = QStringLiteral("   VÁRIOS");
const QString kTituloTrabalho = QStringLiteral("ZELT2010");

const char* const kNomesMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                   "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The tables the dialog reads.
const char* const kTabelas[] = {"CONTRIBU", "GC_IMOVE", "GC_BMOVE", "GC_PARTI",
                                "GC_APURA", "GC_QUOTA", "GC_ALIEN", "GC_REDUC"};

// Names the widget and hands it back, so a widget is made and named in one expression.
template <typename T> T* nomeado(T* widget, const char* nome)
{
    widget->setObjectName(QString::fromLatin1(nome));
    return widget;
}

// A box with OK and Help.
void MostraComAjuda(TipoCaixa tipo, const QString& texto, CodigoAjuda contextoAjuda, QObject* janela)
{
    PedidoMensagem p;
    p.tipo = tipo;
    p.texto = texto;
    p.botoes = BotaoOk | BotaoAjuda;
    p.contextoAjuda = contextoAjuda;
    p.janela = janela;
    ServicoMensagens::atual().mostra(p);
}

// A notebook page filled by one control.
QWidget* PaginaCom(const char* nome, QWidget* conteudo)
{
    auto* pagina = nomeado(new QWidget, nome);
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(conteudo);
    return pagina;
}

QListWidget* criaLista(QWidget* pai, const char* nome, const QString& nomeAcessivel)
{
    auto* lista = nomeado(new QListWidget(pai), nome);
    // Extended selection lets several taxpayers or items be chosen at once.
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista->setAccessibleName(nomeAcessivel);
    return lista;
}

// The program's printer once the user confirmed it in Qt's print dialog;
// null when there is none (the user is told) or he gave up.
QPrinter* ImpressoraConfirmada(QWidget* pai, bool* semImpressora = nullptr)
{
    // No printer: the warning is shown here, and the caller learns of it only through
    // `semImpressora`.
    QPrinter* impressora = ImpressoraPrograma();
    if (!impressora) {
        MostraAviso(QString::fromUtf8(kTextoSemImpressora));
        if (semImpressora)
            *semImpressora = true;
        return nullptr;
    }
    QPrintDialog dialogo(impressora, pai);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    // The dialog edits the program's own printer, so choices made in it stay for later jobs of the
    // run.
    return dialogo.exec() == QDialog::Accepted ? impressora : nullptr;
}

// The destination of `saida`: PDF files in a folder the user chooses, the
// preview, or the program's printer once confirmed in Qt's print dialog.
// Null when the user gave up or there is no printer (`semImpressora` then
// says so).
std::unique_ptr<DestinoImpressao> CriaDestino(TFoDialImpr::Saida saida, QWidget* pai, bool* semImpressora = nullptr)
{
    // The printer case leaves the switch and goes on below, the only path that asks for
    // confirmation.
    switch (saida) {
    case TFoDialImpr::Saida::Pdf: {
        const QString pasta =
            ServicoArquivos::atual().escolhePasta(QStringLiteral("Pasta dos arquivos PDF"), QDir::homePath(), pai);
        // An empty folder means the user cancelled the folder choice.
        if (pasta.isEmpty())
            return {};
        return std::make_unique<DestinoPdf>(pasta);
    }
    case TFoDialImpr::Saida::Visualizacao:
        // The preview is laid out for the program's printer page as it stands at this moment.
        return std::make_unique<DestinoVisualizacao>(DestinoVisualizacao::GeometriaPadrao());
    case TFoDialImpr::Saida::Impressora: break;
    }
    QPrinter* impressora = ImpressoraConfirmada(pai, semImpressora);
    if (!impressora)
        return {};
    return std::make_unique<DestinoImpressora>(*impressora);
}

}  // namespace

TFoDialImpr::TFoDialImpr(const QString& cpfAberto, QWidget* pai) : QDialog(pai), cpfAberto_(cpfAberto)
{
    setObjectName("FoDialImpr");
    setWindowTitle(QStringLiteral("Impressão"));
    DefineContextoAjuda(this, AjudaImprimir);
    montaJanela();
}

TFoDialImpr::~TFoDialImpr() = default;

void TFoDialImpr::montaJanela()
{
    laInstrucao_ = nomeado(new QLabel(QStringLiteral("Selecione os contribuintes cujos dados deseja imprimir."), this),
                           "LaInstrucao");
    lbCpf_ = nomeado(new QLabel(QStringLiteral("CPF selecionado"), this), "LbCpf");
    edcpf_ = nomeado(new QLineEdit(this), "Edcpf");
    edcpf_->setReadOnly(true);
    edcpf_->setFocusPolicy(Qt::NoFocus);
    edcpf_->setAccessibleName(lbCpf_->text());
    lbCpf_->setBuddy(edcpf_);
    lbCpf_->hide();
    edcpf_->hide();
    auto* topo = new QHBoxLayout;
    topo->addWidget(laInstrucao_);
    topo->addWidget(lbCpf_);
    topo->addWidget(edcpf_);
    topo->addStretch();

    // The index of each page is what PaginaAtual converts to Pagina, so these calls must follow
    // the order of that enum.
    noteimpre_ = nomeado(new QStackedWidget(this), "Noteimpre");
    noteimpre_->addWidget(criaPaginaDeclaracao());
    noteimpre_->addWidget(criaPaginaPartes());
    noteimpre_->addWidget(criaPaginaItens());
    noteimpre_->addWidget(criaPaginaResumo());
    noteimpre_->addWidget(criaPaginaRecibo());
    noteimpre_->addWidget(criaPaginaDarf());
    connect(noteimpre_, &QStackedWidget::currentChanged, this, &TFoDialImpr::NoteimprePageChanged);

    btOk_ = nomeado(new QPushButton(QStringLiteral("&OK"), this), "BtOK");
    btImprimir_ = nomeado(new QPushButton(QStringLiteral("&Imprimir"), this), "BtImprimir");
    btCancelar_ = nomeado(new QPushButton(QStringLiteral("&Cancelar"), this), "BtCancelar");
    btAjuda_ = nomeado(new QPushButton(QStringLiteral("&Ajuda"), this), "BtAjuda");
    btOk_->setDefault(true);
    // Hidden until mostraImprimir shows it in place of OK.
    btImprimir_->hide();
    connect(btOk_, &QPushButton::clicked, this, &TFoDialImpr::BtOKClick);
    connect(btImprimir_, &QPushButton::clicked, this, &TFoDialImpr::BtImprimirClick);
    connect(btCancelar_, &QPushButton::clicked, this, &TFoDialImpr::BtCancelarClick);
    connect(btAjuda_, &QPushButton::clicked, this, [] { JanelaAjuda::Mostra(AjudaImprimir); });
    // While printing, imprime disables the Help button, and with it this shortcut.
    new QShortcut(QKeySequence(Qt::Key_F1), this, [this] {
        if (btAjuda_->isEnabled())
            JanelaAjuda::Mostra(AjudaImprimir);
    });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btOk_, btImprimir_, btCancelar_, btAjuda_})
        botoes->addWidget(b);

    // Started by imprime; stopped by fimprime or by a confirmed cancellation.
    tiTemp_ = nomeado(new QTimer(this), "TiTemp");
    tiTemp_->setInterval(kIntervaloProgresso);
    connect(tiTemp_, &QTimer::timeout, this, &TFoDialImpr::TiTempTimer);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(noteimpre_, 1);
    layout->addLayout(botoes);
}

QWidget* TFoDialImpr::criaPaginaDeclaracao()
{
    listCont_ = criaLista(nullptr, "ListCont", QStringLiteral("Contribuintes"));
    // A fixed-width face lines up the entries, each a CPF, two spaces and a name, character by
    // character.
    listCont_->setFont(QFont(QStringLiteral("Courier New"), font().pointSize()));
    connect(listCont_, &QListWidget::itemSelectionChanged, this, &TFoDialImpr::ListContClick);
    // A double-click acts as OK.
    connect(listCont_, &QListWidget::itemDoubleClicked, this, &TFoDialImpr::BtOKClick);
    return PaginaCom("Declaracao", listCont_);
}

QWidget* TFoDialImpr::criaPaginaPartes()
{
    auto* pagina = nomeado(new QWidget, "partes");
    auto* grupo = nomeado(new QGroupBox(QStringLiteral("SELEÇÃO DE IMPRESSÃO"), pagina), "GbSelecao");
    rbDemonstrativo_ = nomeado(new QRadioButton(QStringLiteral("Demonstrativo"), grupo), "RbDemonstrativo");
    rbDarf_ = nomeado(new QRadioButton(QStringLiteral("Darf"), grupo), "RbDarf");
    rbTudo_ = nomeado(new QRadioButton(QStringLiteral("Todos"), grupo), "RbTudo");
    rbPartes_ = nomeado(new QRadioButton(QStringLiteral("Um ou mais"), grupo), "Rbpartes");
    // Two choices in one box: each pair excludes only its own.
    auto* oQue = new QButtonGroup(grupo);
    oQue->addButton(rbDemonstrativo_);
    oQue->addButton(rbDarf_);
    auto* quais = new QButtonGroup(grupo);
    quais->addButton(rbTudo_);
    quais->addButton(rbPartes_);
    rbDemonstrativo_->setChecked(true);
    rbTudo_->setChecked(true);
    connect(rbTudo_, &QRadioButton::clicked, this, &TFoDialImpr::RbTudoClick);
    connect(rbPartes_, &QRadioButton::clicked, this, &TFoDialImpr::RbpartesClick);
    // Toggled fires on any change of state, but the handler acts only when Darf becomes checked.
    connect(rbDarf_, &QRadioButton::toggled, this, &TFoDialImpr::RbDarfClick);
    auto* grade = new QGridLayout(grupo);
    grade->addWidget(new QLabel(QStringLiteral("Imprimir:"), grupo), 0, 0);
    grade->addWidget(rbDemonstrativo_, 0, 1);
    grade->addWidget(rbDarf_, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Selecionar:"), grupo), 0, 2);
    grade->addWidget(rbTudo_, 0, 3);
    grade->addWidget(rbPartes_, 1, 3);
    grade->setColumnStretch(4, 1);

    auto* saida = nomeado(new QGroupBox(QStringLiteral("Destino"), pagina), "GbDestino");
    rbImpressora_ = nomeado(new QRadioButton(QStringLiteral("Impressora"), saida), "RbImpressora");
    rbPdf_ = nomeado(new QRadioButton(QStringLiteral("Arquivos PDF"), saida), "RbPdf");
    rbVisualizar_ = nomeado(new QRadioButton(QStringLiteral("Visualizar na tela"), saida), "RbVisualizar");
    // The last destination of this run, or by default the printer when one is installed, otherwise
    // PDF.
    switch (SaidaInicial()) {
    case Saida::Impressora: rbImpressora_->setChecked(true); break;
    case Saida::Pdf: rbPdf_->setChecked(true); break;
    case Saida::Visualizacao: rbVisualizar_->setChecked(true); break;
    }
    auto* linhaSaida = new QHBoxLayout(saida);
    for (QRadioButton* r : {rbImpressora_, rbPdf_, rbVisualizar_})
        linhaSaida->addWidget(r);
    linhaSaida->addStretch();

    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grupo);
    layout->addWidget(saida);
    layout->addStretch();
    return pagina;
}

QWidget* TFoDialImpr::criaPaginaItens()
{
    abasItens_ = nomeado(new QTabWidget, "TabItens");
    const struct {
        const char* nome;
        const char* aba;
    } listas[] = {{"Listaimoveis", "Imóveis"}, {"ListaMoveis", "Móveis"}, {"ListaParticipacoes", "Participações"}};
    // Kinds 1 to 3 index listas_ directly, the same kind passed to ItensParaImpressao and used as
    // the key of the selection's items.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        const QString aba = QString::fromUtf8(listas[tipo - 1].aba);
        listas_[tipo] = criaLista(abasItens_, listas[tipo - 1].nome, aba);
        abasItens_->addTab(listas_[tipo], aba);
    }
    return PaginaCom("itens", abasItens_);
}

QWidget* TFoDialImpr::criaPaginaResumo()
{
    auto* pagina = nomeado(new QWidget, "resumo");
    auto* imprimindo = new QLabel(QStringLiteral("Imprimindo . . . "), pagina);
    QFont negrito = imprimindo->font();
    negrito.setBold(true);
    imprimindo->setFont(negrito);
    laPagina_ = nomeado(new QLabel(pagina), "LaPagina");
    gaindica_ = nomeado(new IndicadorCircular(pagina), "Gaindica");
    gaindica_->defineMaximo(kFimIndicador);
    figura_ = nomeado(new QLabel(pagina), "ImFigura");
    // Hidden until the first timer tick places it.
    figura_->setPixmap(FiguraEmblema(32));
    figura_->hide();
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(imprimindo, 0, Qt::AlignHCenter);
    layout->addWidget(laPagina_, 0, Qt::AlignHCenter);
    layout->addWidget(gaindica_, 1, Qt::AlignHCenter);
    return pagina;
}

QWidget* TFoDialImpr::criaPaginaRecibo()
{
    auto* emblema = nomeado(new QLabel, "ImEmblema");
    emblema->setPixmap(FiguraEmblema(96));
    emblema->setAlignment(Qt::AlignCenter);
    return PaginaCom("recibo", emblema);
}

QWidget* TFoDialImpr::criaPaginaDarf()
{
    auto* pagina = nomeado(new QWidget, "darf");
    auto* grupo = nomeado(new QGroupBox(QStringLiteral("Seleção do Darf"), pagina), "GbDarf");
    auto* layout = new QGridLayout(grupo);
    layout->addWidget(new QLabel(QStringLiteral("Selecione o mês de RECEBIMENTO cujo Darf você deseja imprimir."),
                                 grupo),
                      0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("O vencimento é o último dia útil do mês seguinte ao do recebimento."),
                                 grupo),
                      1, 0, 1, 3);
    // Months run down the columns, four per column: May (5) lands at row 2 + 0 = 2, column 1.
    for (int mes = 1; mes <= 12; ++mes) {
        meses_[mes] = new QCheckBox(QString::fromUtf8(kNomesMeses[mes - 1]), grupo);
        meses_[mes]->setObjectName(QStringLiteral("CkMes%1").arg(mes));
        layout->addWidget(meses_[mes], 2 + (mes - 1) % 4, (mes - 1) / 4);
    }
    auto* fora = new QVBoxLayout(pagina);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(grupo);
    fora->addStretch();
    return pagina;
}

TFoDialImpr::Pagina TFoDialImpr::PaginaAtual() const { return Pagina(noteimpre_->currentIndex()); }

namespace {

// Lives for the whole run and is shared by every dialog and ImprimeResumo.
std::optional<TFoDialImpr::Saida> UltimaSaida;

}  // namespace

TFoDialImpr::Saida TFoDialImpr::SaidaInicial()
{
    if (UltimaSaida)
        return *UltimaSaida;
    return ImpressoraInstalada() ? Saida::Impressora : Saida::Pdf;
}

void TFoDialImpr::EsqueceUltimaSaida() { UltimaSaida.reset(); }

TFoDialImpr::Saida TFoDialImpr::SaidaEscolhida() const
{
    if (rbPdf_->isChecked())
        return Saida::Pdf;
    // With neither PDF nor preview checked, the printer is meant.
    return rbVisualizar_->isChecked() ? Saida::Visualizacao : Saida::Impressora;
}

void TFoDialImpr::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // showEvent comes on every show; the setup runs only the first time.
    if (ativado_)
        return;
    ativado_ = true;
    FormActivate();
}

void TFoDialImpr::FormActivate()
{
    mostraPagina(Declaracao);
    rbTudo_->setChecked(true);
    if (!AbreTabelas()) {
        // Queued so the dialog finishes showing first; the virtual reject reaches BtCancelarClick,
        // which on the first page closes the dialog.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    AtualizaLista();
    const QString& aberto = cpfAberto_;
    // A taxpayer already open is the only one selected, matched by the CPF kept in each entry, and
    // the dialog starts at the choice of parts.
    if (!aberto.isEmpty()) {
        laInstrucao_->hide();
        lbCpf_->show();
        edcpf_->show();
        for (int i = 0; i < listCont_->count(); ++i)
            listCont_->item(i)->setSelected(listCont_->item(i)->data(Qt::UserRole).toString() == aberto);
        edcpf_->setText(FormataCpfCnpj(aberto));
        mostraPagina(Partes);
        return;
    }
    if (listCont_->count() > 0) {
        listCont_->setCurrentRow(0);
        listCont_->item(0)->setSelected(true);
    }
    listCont_->setFocus();
    // Enables OK only when something is selected, so with an empty list OK stays disabled.
    ListContClick();
}

bool TFoDialImpr::AbreTabelas()
{
    // Each table is opened and closed straight away, only to find out whether it can be opened;
    // the first failure stops the check.
    for (const char* nome : kTabelas) {
        TTabela tabela;
        tabela.defineNomeTabela(QString::fromLatin1(nome));
        tabela.defineDiretorio(DiretorioDados());
        try {
            tabela.abre();
            tabela.fecha();
        } catch (const ErroBanco& erro) {
            // Error texts with "busy" or "Share" get the file-sharing message with its help topic;
            // any other error names the table.
            if (erro.texto().contains(QStringLiteral("busy")) || erro.texto().contains(QStringLiteral("Share"))) {
                MostraComAjuda(TipoCaixa::Erro,
                               QStringLiteral("Há problemas com a configuração do SHARE ou há mais de um usuário "
                                              "tentando acessar os arquvios.Click em ajuda para maiores detalhes."),
                               AjudaShare, this);
            } else {
                try {
                    MostraMensagem(this, MsgArquivoNaoAberto, QStringLiteral(": ") + QString::fromLatin1(nome));
                } catch (const AbortoSilencioso&) { }
            }
            return false;
        }
    }
    return true;
}

void TFoDialImpr::AtualizaLista()
{
    listCont_->clear();
    for (const Contribuinte& c : ListaContribuintes()) {
        auto* entrada = new QListWidgetItem(c.cpf + QStringLiteral("  ") + c.nome, listCont_);
        // The entry keeps the bare CPF, so selections never depend on the text shown.
        entrada->setData(Qt::UserRole, c.cpf);
    }
}

void TFoDialImpr::AtualizaListasGanho()
{
    // Item lists are reached only with one taxpayer, because several disable "Um ou mais", so the
    // field holds a real CPF here.
    const QString cpf = cpfDoEdcpf();
    for (int tipo = 1; tipo <= 3; ++tipo) {
        listas_[tipo]->clear();
        for (const ItemImpressao& item : ItensParaImpressao(cpf, tipo)) {
            auto* entrada = new QListWidgetItem(EntradaItem(item), listas_[tipo]);
            entrada->setData(Qt::UserRole, item.numero);
        }
    }
}

void TFoDialImpr::mostraPagina(Pagina pagina)
{
    // Setting the page it already shows does not signal a change, so the handler is called by hand
    // to refresh the buttons.
    const bool mesma = noteimpre_->currentIndex() == pagina;
    noteimpre_->setCurrentIndex(pagina);
    if (mesma)
        NoteimprePageChanged();
}

void TFoDialImpr::mostraImprimir(bool imprimir)
{
    btOk_->setVisible(!imprimir);
    btOk_->setEnabled(!imprimir);
    btImprimir_->setVisible(imprimir);
    btImprimir_->setEnabled(imprimir);
    (imprimir ? btImprimir_ : btOk_)->setDefault(true);
}

QStringList TFoDialImpr::cpfsSelecionados() const
{
    QStringList cpfs;
    for (int i = 0; i < listCont_->count(); ++i)
        if (listCont_->item(i)->isSelected())
            cpfs << listCont_->item(i)->data(Qt::UserRole).toString();
    return cpfs;
}

QString TFoDialImpr::cpfDoEdcpf() const { return SemPontuacao(edcpf_->text()); }

void TFoDialImpr::mostraCpfSelecionado()
{
    const QStringList cpfs = cpfsSelecionados();
    const bool varios = cpfs.size() > 1;
    edcpf_->setText(varios ? kVarios : FormataCpfCnpj(cpfs.value(0)));
    if (varios)
        rbTudo_->setChecked(true);
    rbPartes_->setEnabled(!varios);
}

void TFoDialImpr::ListContClick()
{
    // Only the first page ties OK to the selection.
    if (PaginaAtual() == Declaracao)
        btOk_->setEnabled(!cpfsSelecionados().isEmpty());
}

void TFoDialImpr::NoteimprePageChanged()
{
    // During a print the buttons stay as imprime left them.
    if (PaginaAtual() == Partes && !Imprimindo())
        mostraImprimir(rbTudo_->isChecked());
}

void TFoDialImpr::RbTudoClick() { mostraImprimir(true); }

void TFoDialImpr::RbpartesClick() { mostraImprimir(false); }

void TFoDialImpr::RbDarfClick(bool marcado)
{
    if (!marcado)
        return;
    MostraComAjuda(TipoCaixa::Aviso,
                   QStringLiteral("No caso de ganhos de capital apurado por transmissão \"causa mortis\", que tem "
                                  "prazo diferenciado de vencimento do imposto, NÃO utilize o Darf emitido pelo "
                                  "programa."),
                   AjudaCausaMortis, this);
}

void TFoDialImpr::BtOKClick()
{
    // Declaracao goes to Partes; Partes with Darf and "Um ou mais" goes to the months, and with
    // Demonstrativo to the items; Darf needs at least one month, then goes to the items.
    switch (PaginaAtual()) {
    case Declaracao:
        if (cpfsSelecionados().isEmpty())
            return;
        laInstrucao_->hide();
        lbCpf_->show();
        edcpf_->show();
        mostraCpfSelecionado();
        mostraPagina(Partes);
        return;
    case Partes:
        if (rbTudo_->isChecked())
            return;
        if (rbDarf_->isChecked()) {
            mostraPagina(Darf);
            return;
        }
        break;
    case Darf: {
        bool algum = false;
        for (int mes = 1; mes <= 12; ++mes)
            algum = algum || meses_[mes]->isChecked();
        if (!algum) {
            MostraAviso(QStringLiteral("Selecione os meses que deseja imprimir"));
            return;
        }
        break;
    }
    default: return;
    }
    // Only the single-taxpayer paths get here; the item lists are filled afresh for that CPF.
    mostraImprimir(true);
    mostraPagina(Itens);
    AtualizaListasGanho();
}

void TFoDialImpr::BtCancelarClick()
{
    if (Imprimindo()) {
        // The question is asked once; after confirmation `cancelado_` is what the print's
        // interruption callback returns at its next poll, while the controls are reset at once.
        if (cancelado_ || !PerguntaSimNao(QStringLiteral("Confirma interrupção da impressão ?")))
            return;
        cancelado_ = true;
        tiTemp_->stop();
        gaindica_->defineValor(kFimIndicador);
        btImprimir_->setEnabled(true);
        btAjuda_->setEnabled(true);
        mostraPagina(paginaInicial_);
        return;
    }
    // From the items, Cancel steps back a page; elsewhere it closes the dialog.
    if (PaginaAtual() == Itens) {
        mostraPagina(Partes);
        return;
    }
    QDialog::reject();
}

void TFoDialImpr::reject()
{
    // Escape and the window's close button act as "&Cancelar".
    BtCancelarClick();
}

SelecaoImpressao TFoDialImpr::selecao() const
{
    SelecaoImpressao s;
    s.darf = rbDarf_->isChecked();
    // A print started from Partes sends only the DARF flag, so everything is printed; items and
    // months are sent only when it starts from the item page.
    if (paginaInicial_ != Itens)
        return s;
    // Items go by their own numbers, whatever their place in the lists.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        QStringList numeros;
        for (int i = 0; i < listas_[tipo]->count(); ++i)
            if (listas_[tipo]->item(i)->isSelected())
                numeros << listas_[tipo]->item(i)->data(Qt::UserRole).toString();
        s.itens[tipo] = numeros;
    }
    if (s.darf)
        for (int mes = 1; mes <= 12; ++mes)
            if (meses_[mes]->isChecked())
                s.meses << mes;
    s.consolidacao = false;
    return s;
}

std::unique_ptr<DestinoImpressao> TFoDialImpr::destinoEscolhido()
{
    bool semImpressora = false;
    std::unique_ptr<DestinoImpressao> destino = CriaDestino(SaidaEscolhida(), this, &semImpressora);
    // No printer installed: the dialog is accepted once this click's handling is over, since
    // queued calls wait for the event loop.
    if (semImpressora)
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
    return destino;
}

void TFoDialImpr::imprime()
{
    btImprimir_->setEnabled(false);
    btAjuda_->setEnabled(false);
    gaindica_->defineValor(0);
    figura_->hide();
    // A null point marks the figure as not yet placed; the first tick sets its start.
    posicaoFigura_ = QPoint();
    tiTemp_->start();
}

void TFoDialImpr::fimprime()
{
    tiTemp_->stop();
    gaindica_->defineValor(kFimIndicador);
    btImprimir_->setEnabled(true);
    btAjuda_->setEnabled(true);
    mostraPagina(paginaInicial_);
}

void TFoDialImpr::BtImprimirClick()
{
    if (Imprimindo())
        return;
    // Where the print started, so fimprime and a cancellation return to that page.
    paginaInicial_ = PaginaAtual() == Itens ? Itens : Partes;
    const QStringList cpfs = cpfsSelecionados();
    const SelecaoImpressao escolha = selecao();
    // Stored before the destination is made, so the choice is remembered even if the user then
    // gives up.
    UltimaSaida = SaidaEscolhida();
    // When the `criaDestino` hook is set, its destination is used, and the printer's orientation
    // is left alone.
    const std::unique_ptr<DestinoImpressao> destino = criaDestino ? criaDestino() : destinoEscolhido();
    if (!destino)
        return;
    // Only the real printer is set to portrait, and it gets its orientation back when this
    // function returns.
    const OrientacaoDuranteImpressao retrato(SaidaEscolhida() == Saida::Impressora && !criaDestino
                                                 ? ImpressoraPrograma()
                                                 : nullptr,
                                             QPageLayout::Portrait);

    TImpressao impressao(*destino, escolha);
    // Pumping events here lets timer ticks and Cancel clicks run inside the print, and the print
    // stops once `cancelado_` is set.
    impressao.interrompe = [this] {
        QCoreApplication::processEvents();
        return cancelado_;
    };
    impressao.aoProgredir = [this] {
        if (PaginaAtual() != Resumo)
            noteimpre_->setCurrentIndex(Resumo);
    };
    cancelado_ = false;
    impressao_ = &impressao;
    imprime();
    // Without a DARF the progress page shows at once; with one it waits until the print first
    // reports progress.
    if (!escolha.darf)
        noteimpre_->setCurrentIndex(Resumo);
    ResultadoImpressao r;
    {
        // The guard runs even if Executa throws and ends before the local TImpressao goes, so
        // impressao_ never points at a destroyed object.
        const auto fim = qScopeGuard([this] {
            impressao_ = nullptr;
            fimprime();
            LiberaBens();
        });
        r = impressao.Executa(cpfs);
    }

    // The preview is shown only when something was printed; it then replaces the information
    // message.
    auto* previa = dynamic_cast<DestinoVisualizacao*>(destino.get());
    if (previa && r.impresso)
        previa->Mostra(this, kTituloTrabalho);
    const auto* pdf = dynamic_cast<const DestinoPdf*>(destino.get());
    const QString texto =
        MensagemFimImpressao(r, escolha.darf, pdf ? QDir::toNativeSeparators(pdf->Pasta()) : QString());
    if (r.falhou) {
        if (!texto.isEmpty())
            MostraErro(texto);
    } else if (!(previa && r.impresso)) {
        MostraInformacao(texto);
    }
    // The dialog closes only after a print with no failure; a cancelled or failed print leaves it
    // open.
    if (r.impresso && !r.falhou)
        accept();
}

void TFoDialImpr::TiTempTimer()
{
    if (!impressao_)
        return;
    // The progress fraction is scaled to the pie: 0,25 becomes 500 of 2000.
    gaindica_->defineValor(int(impressao_->Andamento() * kFimIndicador));
    QString andamento = QStringLiteral("CPF ") + FormataCpfCnpj(impressao_->CpfAtual()) + QStringLiteral("  Página ") +
        QString::number(impressao_->PaginaAtual());
    if (const QString contribuinte = impressao_->TextoContribuinte(); !contribuinte.isEmpty())
        andamento = contribuinte + QStringLiteral("  ") + andamento;
    laPagina_->setText(andamento);
    // The small picture creeps up and left while pages go out.
    QWidget* pagina = noteimpre_->widget(Resumo);
    if (figura_->isHidden()) {
        // The figure starts 4 pixels inside the bottom-right corner and then moves one pixel up
        // and left per tick, 4 pixels a second at 250 ms.
        posicaoFigura_ = QPoint(pagina->width() - figura_->sizeHint().width() - 4,
                                pagina->height() - figura_->sizeHint().height() - 4);
        figura_->show();
    } else {
        posicaoFigura_ -= QPoint(1, 1);
    }
    figura_->move(posicaoFigura_);
}

// Prints one taxpayer's summary without the dialog; the destination chosen here also becomes the
// dialog's next default.
void TFoDialImpr::ImprimeResumo(const QString& cpf, QWidget* pai, Saida saida)
{
    UltimaSaida = saida;
    const std::unique_ptr<DestinoImpressao> destino = CriaDestino(saida, pai);
    if (!destino)
        return;
    const OrientacaoDuranteImpressao retrato(saida == Saida::Impressora ? ImpressoraPrograma() : nullptr,
                                             QPageLayout::Portrait);
    // An empty selection; only the summary is printed.
    const ResultadoImpressao r = TImpressao(*destino, {}).ImprimeResumo(cpf);
    if (!r.impresso) {
        MostraInformacao(QStringLiteral("Ocorreu erro durante a impressão do resumo."));
        return;
    }
    if (auto* previa = dynamic_cast<DestinoVisualizacao*>(destino.get())) {
        previa->Mostra(pai, kTituloTrabalho);
        return;
    }
    const auto* pdf = dynamic_cast<const DestinoPdf*>(destino.get());
    MostraInformacao(MensagemFimImpressao(r, false, pdf ? QDir::toNativeSeparators(pdf->Pasta()) : QString()));
}

void ImprimeDeclaracoes(const QString& cpfAberto, QWidget* pai)
{
    // Modal: the call returns when the dialog closes.
    TFoDialImpr dialogo(cpfAberto, pai);
    CentraNaTela(&dialogo);
    dialogo.exec();
}
