/*
 * Builds the base of the cost-breakdown dialogs. It has an explanation memo sized to its text and
 * a grid bound to the given table, whose columns are sized to their titles and values. Below the
 * grid are a total of VR_PARCELA and an optional calculator button, and the dialog also has OK,
 * Cancelar and Ajuda. The table's estadoMudou and registroMudou signals queue one deferred
 * recount. AtualizaTotal marks itself as summing, so the moves of its own walk over the rows queue
 * nothing. Subclasses supply BtOkClick and call GravaLinha to post or drop the row being typed;
 * Cancelar cancels the table's edit and rejects.
 */
#include "editors/janelas/TFoDesdobramento.h"

#include "editors/janelas/EntradaVinculada.h"
#include "editors/janelas/TDBGrade.h"
#include "editors/janelas/TDBMemo.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "shell/janelas/comum/TrataErroJanela.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TFoDesdobramento::TFoDesdobramento(const QString& titulo, CodigoAjuda contextoAjuda, TTabela& tabela,
                                   const QStringList& linhas, const QList<ColunaGrade>& colunas, QWidget* pai)
    : TFoDialogoEditor(titulo, contextoAjuda, pai), tabela_(tabela), memo_(new TDBMemo(this)),
      grade_(new TDBGrade(this)), total_(new QLabel(this)), esquerda_(new QVBoxLayout)
{
    memo_->setObjectName(QStringLiteral("MeExplicacao"));
    memo_->DefineLinhas(linhas);
    memo_->setAccessibleName(titulo);
    memo_->setFocusPolicy(Qt::NoFocus);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as its longest line: the grid takes the rest of the dialog.
    int larguraMemo = 0;
    for (const QString& linha : linhas)
        larguraMemo = std::max(larguraMemo, memo_->fontMetrics().horizontalAdvance(linha));
    // Frame and document margin on both sides, plus 8 pixels, added to the width of the longest
    // line.
    const int margemMemo = 2 * (memo_->frameWidth() + int(memo_->document()->documentMargin())) + 8;
    // One line spacing more than the text, plus 12 pixels: 13 lines give 14 line spacings + 12.
    memo_->setFixedSize(larguraMemo + margemMemo, memo_->fontMetrics().lineSpacing() * int(linhas.size() + 1) + 12);

    grade_->setObjectName(QStringLiteral("DBGrDesdobramento"));
    grade_->setAccessibleName(titulo);
    grade_->DefineEnterComoTab(true);
    // Bound before ajustaColunas, which reads the column list and the header titles from the
    // grid's model.
    grade_->Vincula(&tabela, colunas);
    ajustaColunas();

    auto* rotuloTotal = new QLabel(QStringLiteral("Total"), this);
    total_->setObjectName(QStringLiteral("LaTotDesdobramento"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total_->setFrameShape(QFrame::Panel);
    total_->setFrameShadow(QFrame::Sunken);
    total_->setMinimumWidth(total_->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16);
    total_->setAccessibleName(QStringLiteral("Total"));
    rotuloTotal->setBuddy(total_);

    calculadora_ = new QPushButton(QStringLiteral("Calculadora"), this);
    calculadora_->setObjectName(QStringLiteral("SbCalculadora"));
    calculadora_->setToolTip(QStringLiteral("Calculadora"));
    calculadora_->setAutoDefault(false);
    // abreCalculadora is read once here. If it is assigned only after the dialog is built, the
    // button stays hidden; the click handler checks it again before calling.
    calculadora_->setVisible(bool(abreCalculadora));
    DispensaConfirmacao(calculadora_);
    connect(calculadora_, &QPushButton::clicked, this, [] {
        if (abreCalculadora)
            abreCalculadora();
    });

    ok_ = AdicionaBotao(QStringLiteral("&OK"), QStringLiteral("OKBtn"));
    cancelar_ = AdicionaBotao(QStringLiteral("&Cancelar"), QStringLiteral("BtCancelar"));
    AdicionaBotaoAjuda();
    // Neither button becomes the default button, so Enter in the grid is not taken as a press of
    // OK.
    for (QPushButton* b : {ok_, cancelar_})
        b->setAutoDefault(false);
    DispensaConfirmacao(cancelar_);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // BtOkClick runs only when ConfirmaEntradaPendente returns true.
        if (ConfirmaEntradaPendente())
            BtOkClick();
    });
    connect(cancelar_, &QPushButton::clicked, this, [this] {
        // Only the edit in progress is cancelled; rows already posted are left in the table.
        tabela_.cancela();
        Fecha(QDialog::Rejected);
    });

    auto* direita = new QVBoxLayout;
    direita->addWidget(grade_, 1);
    auto* linhaTotal = new QHBoxLayout;
    linhaTotal->addWidget(calculadora_);
    linhaTotal->addStretch();
    linhaTotal->addWidget(rotuloTotal);
    linhaTotal->addWidget(total_);
    direita->addLayout(linhaTotal);
    esquerda_->addWidget(memo_);
    esquerda_->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda_);
    corpo->addLayout(direita, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addWidget(&Botoes());

    // The total follows every row posted or deleted, once the table's own
    // operation is over.
    const auto agenda = [this] {
        // Several signals from one table operation collapse into one queued recount. Signals
        // raised while AtualizaTotal walks the rows are ignored.
        if (totalAgendado_ || somando_)
            return;
        totalAgendado_ = true;
        QTimer::singleShot(0, this, [this] {
            totalAgendado_ = false;
            // Skipped while a row is being edited or inserted; the state change back to browsing
            // queues it again.
            if (tabela_.estado() == EstadoTabela::Navegando)
                AtualizaTotal();
        });
    };
    connect(&tabela, &TTabela::estadoMudou, this, agenda);
    connect(&tabela, &TTabela::registroMudou, this, agenda);
    // The sum walks the rows, so primeiro then puts the cursor back on the first row.
    AtualizaTotal();
    tabela.primeiro();
}

void TFoDesdobramento::ajustaColunas()
{
    // Each column as wide as its longest title line or its largest value
    // (an amount, or a year or month), the last one taking what is left;
    // the grid never narrower than the columns with a vertical scroll bar
    // beside them, so no title is cut and no horizontal scroll bar shows.
    QHeaderView* cabecalho = grade_->horizontalHeader();
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    const QFontMetrics titulo(negrito);
    const QFontMetrics valor(grade_->font());
    // The header margin on both sides plus 12 pixels is added to every column.
    const int margem = 2 * grade_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 12;
    int total = 0;
    for (int coluna = 0; coluna < grade_->Colunas(); ++coluna) {
        // A field whose name starts with VR_ is sized for 000.000.000,00; any other field is sized
        // for four digits.
        const bool dinheiro = grade_->Modelo().Colunas().at(coluna).campo.startsWith(QLatin1String("VR_"));
        int largura = valor.horizontalAdvance(dinheiro ? QStringLiteral("000.000.000,00") : QStringLiteral("0000"));
        const QString texto = grade_->Modelo().headerData(coluna, Qt::Horizontal).toString();
        // A title may span several lines; only its widest line counts.
        for (const QString& linha : texto.split(u'\n'))
            largura = std::max(largura, titulo.horizontalAdvance(linha));
        largura += margem;
        cabecalho->setSectionResizeMode(coluna, QHeaderView::Interactive);
        cabecalho->resizeSection(coluna, largura);
        total += largura;
    }
    // The last column stretches into any spare width; the widths set above only add up to the
    // minimum.
    cabecalho->setStretchLastSection(true);
    const int barra = grade_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grade_);
    // Example: columns of 80, 120 and 60 with a 1-pixel frame and a 16-pixel scroll bar give a
    // minimum width of 260 + 2 + 16 = 278. The minimum height is the memo's fixed height.
    grade_->setMinimumSize(total + 2 * grade_->frameWidth() + barra, memo_->height());
}

void TFoDesdobramento::AtualizaTotal()
{
    // The sum walks the rows; its own moves are no change of the rows.
    somando_ = true;
    double total = 0;
    try {
        // somando_ is cleared both when the sum fails and when it succeeds, so an error does not
        // leave later recounts blocked.
        total = SomaCampo(tabela_, QStringLiteral("VR_PARCELA"));
    } catch (...) {
        somando_ = false;
        throw;
    }
    somando_ = false;
    total_->setText(FormataValor(total));
}

bool TFoDesdobramento::GravaLinha()
{
    // Nothing is pending: the current row is already posted.
    if (tabela_.estado() == EstadoTabela::Navegando)
        return true;
    // A row offered by the grid and never typed in is no row.
    if (tabela_.estado() == EstadoTabela::Inserindo && !grade_->LinhaModificada()) {
        // The empty row is cancelled instead of posted, and that counts as success.
        tabela_.cancela();
        return true;
    }
    try {
        tabela_.grava();
        return true;
    } catch (const AbortoSilencioso&) {
        // Dropped by the table's rule on a row without a year: nothing to keep.
        return tabela_.estado() == EstadoTabela::Navegando;
    } catch (...) {
        // Any other error is shown and the row stays in edit, so the caller's OK does not close
        // the dialog.
        TrataErroJanela(std::current_exception());
        return false;
    }
}
