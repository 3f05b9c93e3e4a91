/*
 * Wraps a PlanilhaCustoMedio, which holds the rows, in a modal window with the grid, the buttons
 * and the print menu. The expected order is: construct, call Abre to open the rows and bind the
 * grid, then exec, as AbrePlanilhaCustoMedio does. Leaving a cell may write the row being edited.
 * Every close passes through done, which first closes the planilha and resets custo_ to −1 unless
 * the result is Accepted. Column widths are recomputed on each show and on each resize of the
 * grid's viewport.
 */
#include "editors/janelas/TFoPlanilhaCustoMedio.h"

#include "editors/PlanilhaCustoMedio.h"
#include "editors/janelas/CabecalhoGrade.h"
#include "editors/janelas/CabecalhoGruposGrade.h"
#include "editors/janelas/EntradaVinculada.h"
#include "editors/janelas/TFoCalcula.h"
#include "editors/janelas/TGCGrid.h"
#include "print/ImpressaoPlanilha.h"
#include "print/janelas/DestinosImpressao.h"
#include "shell/IndiceAjuda.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/Escala.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/ServicoArquivos.h"
#include "shell/janelas/comum/TrataErroJanela.h"
#include "store/Tabela.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Widths of the columns in characters, as designed.
constexpr int kLarguras[PlanilhaCustoMedio::kColunas] = {12, 10, 7, 11, 8, 11, 8, 12, 13};

// Shown after a PDF file is written or a printer job ends.
const QString kConcluida = QStringLiteral("     Impressão concluída!     ");

// The outermost window above `w`: the main window when there is one.
QWidget* JanelaPrincipal(QWidget* w)
{
    // Climbs to the widget with no parent; a null start gives null.
    QWidget* topo = w;
    while (topo && topo->parentWidget())
        topo = topo->parentWidget();
    return topo;
}

}  // namespace

TFoPlanilhaCustoMedio::TFoPlanilhaCustoMedio(const QString& cpf, const QString& nrItem, int especie,
                                             const QString& sociedade, QWidget* pai)
    : QDialog(pai), planilha_(new PlanilhaCustoMedio(cpf, nrItem, especie, sociedade, this))
{
    setObjectName(QStringLiteral("FoGanParti_Planilha"));
    setModal(true);
    planilha_->DefineJanela(this);
    setWindowTitle(planilha_->Titulo());
    DefineContextoAjuda(this, AjudaPlanilhaCustoMedio);
    montaJanela();
}

TFoPlanilhaCustoMedio::~TFoPlanilhaCustoMedio() = default;

void TFoPlanilhaCustoMedio::montaJanela()
{
    grade_ = new TGCGrid(this);
    grade_->setObjectName(QStringLiteral("DBGrPlanilha"));
    grade_->setAccessibleName(QStringLiteral("Planilha de custo médio"));
    // The grid asks about each cell by its column alone, and the planilha's CelulaHabilitada gives
    // the answer.
    grade_->aoHabilitarCelula = [this](int coluna, bool& habilitada) {
        habilitada = planilha_->CelulaHabilitada(coluna);
    };
    // Every cell the user leaves may post the edited row through gravaLinha.
    connect(grade_, &TGCGrid::celulaSaida, this, &TFoPlanilhaCustoMedio::gravaLinha);
    // Fixed sections, no stretched last section and no horizontal scroll bar, so column widths
    // come only from ajustaColunas.
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade_->Cabecalho().setStretchLastSection(false);
    grade_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Routes the viewport's resize events through eventFilter so the columns are refitted.
    grade_->viewport()->installEventFilter(this);

    // Group spans over the nine columns: 0–1 untitled, 2–3 Entrada, 4–5 Saída, 6–8 Saldo, matching
    // the titles set in Abre.
    auto* grupos = new CabecalhoGruposGrade(grade_,
                                            {{QString(), 0, 1},
                                             {QStringLiteral("Entrada"), 2, 3},
                                             {QStringLiteral("Saída"), 4, 5},
                                             {QStringLiteral("Saldo"), 6, 8}},
                                            this);
    grupos->setObjectName(QStringLiteral("PaGrupos"));

    historicos_ = new QLabel(this);
    historicos_->setObjectName(QStringLiteral("LaHistoricos"));
    historicos_->setWordWrap(true);

    calculadora_ = new QPushButton(QStringLiteral("Calculadora"), this);
    calculadora_->setObjectName(QStringLiteral("SbCalculadora"));
    calculadora_->setToolTip(QStringLiteral("Calculadora"));
    calculadora_->setAutoDefault(false);
    DispensaConfirmacao(calculadora_);
    connect(calculadora_, &QPushButton::clicked, this, &TFoPlanilhaCustoMedio::SbCalculadoraClick);

    transportar_ = new QPushButton(QStringLiteral("&Transportar"), this);
    transportar_->setObjectName(QStringLiteral("BitBtnTransportar"));
    transportar_->setDefault(true);
    connect(transportar_, &QPushButton::clicked, this, &TFoPlanilhaCustoMedio::BitBtnTransportarClick);

    cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("BitBtnCancelar"));
    cancelar_->setAutoDefault(false);
    connect(cancelar_, &QPushButton::clicked, this, &TFoPlanilhaCustoMedio::BitBtnCancelarClick);

    imprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir_->setObjectName(QStringLiteral("BitBtnPrinter"));
    imprimir_->setAutoDefault(false);
    auto* destinos = new QMenu(imprimir_);
    for (const auto& [texto, saida] : {std::pair{QStringLiteral("&Impressora"), Saida::Impressora},
                                       std::pair{QStringLiteral("Arquivo &PDF..."), Saida::Pdf},
                                       std::pair{QStringLiteral("&Visualizar na tela"), Saida::Visualizacao}}) {
        QAction* acao = destinos->addAction(texto);
        // Copied into a plain variable that the lambda captures by value, so each action prints to
        // its own destination.
        const Saida destino = saida;
        connect(acao, &QAction::triggered, this, [this, destino] { Imprime(destino); });
    }
    imprimir_->setMenu(destinos);

    auto* ajuda = new QPushButton(QStringLiteral("&Ajuda"), this);
    ajuda->setObjectName(QStringLiteral("BitBtnAjuda"));
    ajuda->setAutoDefault(false);
    DispensaConfirmacao(ajuda);
    const auto mostraAjuda = [] { JanelaAjuda::Mostra(AjudaPlanilhaCustoMedio); };
    connect(ajuda, &QPushButton::clicked, this, mostraAjuda);
    // F1 opens the same help as the button.
    new QShortcut(QKeySequence(Qt::Key_F1), this, mostraAjuda);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(calculadora_);
    botoes->addStretch(1);
    for (QPushButton* b : {transportar_, cancelar_, imprimir_, ajuda})
        botoes->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(grupos);
    layout->addWidget(grade_, 1);
    layout->addSpacing(Escala(this, 6));
    layout->addWidget(historicos_);
    layout->addSpacing(Escala(this, 6));
    layout->addLayout(botoes);
}

bool TFoPlanilhaCustoMedio::Abre()
{
    // On failure the grid stays unbound and the caller gets false.
    if (!ExecutaNaJanela([this] { planilha_->Abre(); }))
        return false;
    QList<ColunaGrade> colunas;
    // Titles in column order; "~Quant." repeats under the Entrada, Saída and Saldo groups.
    const QString titulos[PlanilhaCustoMedio::kColunas] = {QStringLiteral("~Histórico"),
                                                           QStringLiteral("~Data "),
                                                           QStringLiteral("~Quant."),
                                                           QStringLiteral("Custo~Tot. Aquis."),
                                                           QStringLiteral("~Quant."),
                                                           QStringLiteral("Custo~Total"),
                                                           QStringLiteral("~Quant."),
                                                           QStringLiteral("Valor~Acumul."),
                                                           QStringLiteral("Custo Méd.~Pond. Unit.")};
    // History is left-aligned, the date is centred and every numeric column is right-aligned.
    for (int c = 0; c < PlanilhaCustoMedio::kColunas; ++c)
        colunas << ColunaGrade{PlanilhaCustoMedio::CampoDaColuna(c), titulos[c],
                               c == PlanilhaCustoMedio::ColHistorico  ? Qt::AlignLeft
                                   : c == PlanilhaCustoMedio::ColData ? Qt::AlignHCenter
                                                                      : Qt::AlignRight};
    grade_->Vincula(&planilha_->Tabela(), colunas);
    for (int c = 0; c < PlanilhaCustoMedio::kColunas; ++c)
        grade_->Cabecalho().DefineLinhas(c, 3);
    historicos_->setText(QStringLiteral("Histórico: ") + planilha_->ListaHistoricos() + QStringLiteral("."));

    int largura = 0;
    for (int c = 0; c < PlanilhaCustoMedio::kColunas; ++c)
        largura += larguraMinima(c);
    // The sum of the column minimums plus the vertical scroll bar and two frame widths, so the
    // columns never need to scroll sideways.
    grade_->setMinimumWidth(largura + grade_->verticalScrollBar()->sizeHint().width() + 2 * grade_->frameWidth());
    return true;
}

void TFoPlanilhaCustoMedio::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Positioned on the first show only; later shows keep wherever the window was moved.
    if (!posicionada_) {
        posicionada_ = true;
        posiciona();
    }
    // Refitted on every show, since the viewport's real width is known only at that point.
    ajustaColunas();
    grade_->setFocus();
}

void TFoPlanilhaCustoMedio::posiciona()
{
    // At least the scaled 538×373, then clipped to the screen's available area.
    const QSize tamanho = sizeHint().expandedTo(QSize(Escala(this, 538), Escala(this, 373)));
    resize(tamanho);
    const QScreen* tela = screen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    resize(tamanho.boundedTo(area.size()));
    QWidget* principal = JanelaPrincipal(parentWidget());
    // Just below the main window's frame, or at the top of the area. For example, with area top 0,
    // bottom 1079, main bottom 700 and frame height 500: topo is 702, 1202 > 1079, so topo becomes
    // max(0, 579) = 579.
    int topo = principal && principal != this ? principal->frameGeometry().bottom() + 2 : area.top();
    if (topo + frameGeometry().height() > area.bottom())
        topo = std::max(area.top(), area.bottom() - frameGeometry().height());
    move(area.left() + (area.width() - frameGeometry().width()) / 2, topo);
}

int TFoPlanilhaCustoMedio::larguraMinima(int coluna) const
{
    const QFontMetrics medidas = grade_->fontMetrics();
    // Designed characters times the width of '0', plus 6; for example, 12 characters at 7 px give
    // 90.
    int largura = kLarguras[coluna] * medidas.horizontalAdvance(QLatin1Char('0')) + 6;
    // The history shows its longest name whole.
    if (coluna == PlanilhaCustoMedio::ColHistorico)
        for (const auto& [codigo, nome] : planilha_->Historicos())
            largura = std::max(largura, medidas.horizontalAdvance(nome) + 10);
    return largura;
}

void TFoPlanilhaCustoMedio::ajustaColunas()
{
    const int total = grade_->viewport()->width();
    int soma = 0;
    int minimo = 0;
    for (int c = 0; c < PlanilhaCustoMedio::kColunas; ++c) {
        soma += kLarguras[c];
        minimo += larguraMinima(c);
    }
    // What the window has beyond the least the columns need is shared in
    // the proportions of their design.
    const int sobra = std::max(total - minimo, 0);
    int usado = 0;
    for (int c = 0; c < PlanilhaCustoMedio::kColunas; ++c) {
        // The last column takes whatever remains, at least its minimum, so losses from integer
        // division end there and the columns fill the viewport.
        const int largura = c + 1 < PlanilhaCustoMedio::kColunas ? larguraMinima(c) + sobra * kLarguras[c] / soma
                                                                 : std::max(total - usado, larguraMinima(c));
        grade_->setColumnWidth(c, largura);
        usado += largura;
    }
}

bool TFoPlanilhaCustoMedio::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only resizes of the grid's viewport refit the columns; every event still goes on to the base
    // filter.
    if (objeto == grade_->viewport() && evento->type() == QEvent::Resize)
        ajustaColunas();
    return QDialog::eventFilter(objeto, evento);
}

void TFoPlanilhaCustoMedio::gravaLinha()
{
    TTabela& t = planilha_->Tabela();
    // Writes only when the table is open, being edited, and the grid reports the row as changed; a
    // failure is handled inside ExecutaNaJanela.
    if (t.aberta() && t.estado() != EstadoTabela::Navegando && grade_->LinhaModificada())
        ExecutaNaJanela([&t] { t.grava(); });
}

void TFoPlanilhaCustoMedio::BitBtnTransportarClick()
{
    // An entry that fails confirmation keeps the window open with nothing transported.
    if (!grade_->ConfirmaEntrada())
        return;
    PlanilhaCustoMedio::Desfecho desfecho = PlanilhaCustoMedio::Desfecho::Permanece;
    if (!ExecutaNaJanela([&] { desfecho = planilha_->Transportar(); }))
        return;
    switch (desfecho) {
    case PlanilhaCustoMedio::Desfecho::Transporta:
        // Read before done, which keeps custo_ only for Accepted.
        custo_ = planilha_->CustoTransportado();
        done(QDialog::Accepted);
        break;
    // Closing as rejected makes done set custo_ to −1.
    case PlanilhaCustoMedio::Desfecho::Cancela: done(QDialog::Rejected); break;
    case PlanilhaCustoMedio::Desfecho::Permanece: grade_->setFocus(); break;
    }
}

void TFoPlanilhaCustoMedio::BitBtnCancelarClick()
{
    if (grade_->ConfirmaEntrada())
        done(QDialog::Rejected);
}

void TFoPlanilhaCustoMedio::done(int resultado)
{
    // The rows typed stay stored whatever the window gives back.
    if (!ExecutaNaJanela([this] { planilha_->Fecha(); }))
        return;
    // Any close except Transporta leaves CustoMedio at −1.
    if (resultado != QDialog::Accepted)
        custo_ = -1;
    QDialog::done(resultado);
}

void TFoPlanilhaCustoMedio::SbCalculadoraClick()
{
    FechaCalculadora();
    // Any open calculator is closed first, and the new one opens over the outermost window.
    AbreCalculadora(JanelaPrincipal(parentWidget() ? parentWidget() : this));
}

DesenhoImpressao TFoPlanilhaCustoMedio::Impressao() const
{
    QList<LinhaPlanilha> linhas;
    // The rows are read once and copied into the drawing, so later edits do not change it; if
    // reading fails, the list is empty.
    ExecutaNaJanela([&] { linhas = planilha_->Linhas(); });
    const QString titulo = planilha_->Titulo();
    return [titulo, linhas](TTelaImpressao& tela) { ImprimePlanilhaCustoMedio(tela, titulo, linhas); };
}

void TFoPlanilhaCustoMedio::Imprime(Saida saida)
{
    if (!grade_->ConfirmaEntrada())
        return;
    const DesenhoImpressao desenho = Impressao();
    const QString titulo = QStringLiteral("ZELT2010");
    switch (saida) {
    case Saida::Visualizacao: VisualizaImpressao(this, titulo, desenho, QPageLayout::Landscape); break;
    case Saida::Pdf: {
        const QString pasta =
            ServicoArquivos::atual().escolhePasta(QStringLiteral("Pasta do arquivo PDF"), QDir::homePath(), this);
        if (pasta.isEmpty())
            return;
        // Named from CPF, item and kind; for example, item "3" of kind 2 gives
        // "<cpf>-PLANILHA-3-2.pdf".
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("%1-PLANILHA-%2-%3.pdf")
                                                         .arg(planilha_->Cpf(), planilha_->NrItem())
                                                         .arg(planilha_->Especie()));
        // The wait cursor is restored before any message is shown.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool gravado = GravaPdf(arquivo, titulo, desenho, QPageLayout::Landscape);
        QApplication::restoreOverrideCursor();
        if (!gravado) {
            MostraErro(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(arquivo)));
            return;
        }
        MostraInformacao(kConcluida);
        break;
    }
    case Saida::Impressora: {
        QPrinter* impressora = ImpressoraPrograma();
        SituacaoImpressao situacao = SituacaoImpressao::SemImpressora;
        if (impressora) {
            const OrientacaoDuranteImpressao paisagem(impressora, QPageLayout::Landscape);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            situacao = ImprimeNaImpressoraPadrao(titulo, desenho);
            QApplication::restoreOverrideCursor();
        }
        // Without a printer the status stays SemImpressora, which brings the same warning as a
        // failed print.
        if (situacao != SituacaoImpressao::Impresso) {
            MostraAviso(QString::fromUtf8(kTextoSemImpressora));
            return;
        }
        MostraInformacao(kConcluida);
        break;
    }
    }
}

double AbrePlanilhaCustoMedio(const QString& cpf, const QString& nrItem, int especie, const QString& sociedade,
                              QWidget* pai)
{
    TFoPlanilhaCustoMedio janela(cpf, nrItem, especie, sociedade, pai);
    if (!janela.Abre())
        return -1;
    // Abre runs before exec; a failure returns −1 without showing the window.
    return janela.exec() == QDialog::Accepted ? janela.CustoMedio() : -1;
}

double ObtemCustoMedio(const QString& cpf, const QString& nrItem, int especie, const QString& sociedade, QWidget* pai)
{
    PedidoMensagem p;
    p.tipo = TipoCaixa::Pergunta;
    p.titulo = QStringLiteral("Custo Médio Unitário de Aquisição");
    p.texto = QStringLiteral("O custo médio/unitário pode ser apurado através de planilha \n"
                             "eletrônica ou informado diretamente pelo contribuinte. \n\n"
                             "Deseja usar a planilha eletrônica?");
    p.botoes = BotaoSim | BotaoNao;
    p.botaoPadrao = BotaoSim;
    // The box is placed over pai's top-level window, or has no window when pai is null.
    p.janela = pai ? pai->window() : nullptr;
    // Any answer other than Sim, including closing the box, returns −1 without opening the
    // spreadsheet.
    if (ServicoMensagens::atual().mostra(p) != BotaoSim)
        return -1;
    return AbrePlanilhaCustoMedio(cpf, nrItem, especie, sociedade, pai);
}
