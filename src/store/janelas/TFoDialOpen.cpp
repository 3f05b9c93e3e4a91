/*
 * Lists the taxpayers in a read-only two-column grid, with the formatted CPF and the name, and one
 * row selectable at a time. CarregaContribuintes fills the grid and selects the first row. OK, a
 * double click or Enter accepts the dialog, and the caller then reads CpfSelecionado. The double
 * click and Enter accept only when a row is current, while OK, enabled only when the list has
 * rows, accepts directly.
 */
#include "store/janelas/TFoDialOpen.h"

#include "shell/Textos.h"
#include "shell/janelas/comum/BotoesDialogo.h"
#include "shell/janelas/comum/TeclasGrade.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "store/Contribuintes.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The grid starts with no rows; CarregaContribuintes sizes it.
TFoDialOpen::TFoDialOpen(QWidget* pai) : QDialog(pai), grade_(new QTableWidget(0, 2, this))
{
    setObjectName("FoDialOpen");
    setWindowTitle(QStringLiteral("Seleção de contribuinte"));

    auto* titulo = new QLabel(QStringLiteral("Selecione o CPF que deseja abrir. "), this);
    titulo->setObjectName("LaTitulo");

    grade_->setObjectName("DbGrContribuintes");
    grade_->setHorizontalHeaderLabels({QStringLiteral("CPF"), QStringLiteral("Nome")});
    grade_->verticalHeader()->hide();
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setAlternatingRowColors(true);
    // Rows are one text line plus 8 pixels of padding.
    grade_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grade_->font()).height() + 8);
    grade_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->horizontalHeader()->setHighlightSections(false);
    const QFontMetrics fm(grade_->font());
    // The fixed first column fits a fully formatted CPF plus 24 pixels of margin; the name column
    // takes the rest.
    grade_->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("000.000.000-00")) + 24);
    grade_->setMinimumSize(fm.averageCharWidth() * 90, fm.height() * 14);

    const BotoesDialogo botoes = CriaBotoesDialogo(this, QStringLiteral("&OK"), AjudaSelecionar);
    btOk_ = botoes.ok;
    connect(btOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!CpfSelecionado().isEmpty())
            accept();
    });
    // Enter confirms the row as OK does; Tab reaches the buttons.
    NavegaPorLinhas(grade_, [this] {
        if (!CpfSelecionado().isEmpty())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(grade_, 1);
    layout->addWidget(botoes.caixa);
}

void TFoDialOpen::CarregaContribuintes()
{
    const QList<Contribuinte> lista = ListaContribuintes();
    // clearContents keeps the header labels, while setRowCount then fits the rows to the list.
    grade_->clearContents();
    grade_->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        auto* cpf = new QTableWidgetItem(FormataCpfCnpj(lista[i].cpf));
        // The shown text is formatted. The unformatted CPF rides in UserRole, and that is what
        // CpfSelecionado returns.
        cpf->setData(Qt::UserRole, lista[i].cpf);
        grade_->setItem(i, 0, cpf);
        grade_->setItem(i, 1, new QTableWidgetItem(lista[i].nome));
    }
    // With no taxpayers OK is disabled and no row is selected.
    btOk_->setEnabled(!lista.isEmpty());
    if (!lista.isEmpty())
        grade_->selectRow(0);
    grade_->setFocus(Qt::OtherFocusReason);
}

QString TFoDialOpen::CpfSelecionado() const
{
    // currentRow is -1 when there is no current row, which gives an empty result.
    const int linha = grade_->currentRow();
    const QTableWidgetItem* item = linha < 0 ? nullptr : grade_->item(linha, 0);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void TFoDialOpen::keyPressEvent(QKeyEvent* evento)
{
    if (!TrataEnter(this, evento))
        QDialog::keyPressEvent(evento);
}
