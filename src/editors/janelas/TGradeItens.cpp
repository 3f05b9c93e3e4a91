/*
 * Shows a two-column, non-editable table of item numbers and descriptions under a painted header,
 * with the last column stretched. The header and the delegate paint every cell themselves. The
 * delegate reads the grid back through its parent to know whether a row holds an item. Rows
 * without an item are kept out of the selection in two ways: selectionCommand refuses them, and
 * linhaEscolhida moves the current cell off them. corrigindo_ stops the moves it makes from being
 * handled again. ajustaMedidas recomputes row height, header height and number-column width on
 * construction, row changes and resize.
 */
#include "editors/janelas/TGradeItens.h"

#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

const QColor kAzulTitulo(0, 0, 128);
constexpr int kLinhasVisiveis = 8;
// Highest item number: DefineItem ignores numbers above it, and Limpa makes one row for each.
constexpr int kUltimoItem = 99;

// Light line on the left and top, shadow on the bottom and right.
void bordaElevada(QPainter& p, const QRect& r, const QPalette& paleta)
{
    p.setPen(paleta.color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(paleta.color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

class CabecalhoTitulo : public QHeaderView {
public:
    explicit CabecalhoTitulo(QWidget* pai) : QHeaderView(Qt::Horizontal, pai)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        QFont negrito = font();
        negrito.setBold(true);
        setFont(negrito);
    }

protected:
    void paintSection(QPainter* p, const QRect& r, int secao) const override
    {
        p->save();
        p->fillRect(r, kAzulTitulo);
        bordaElevada(*p, r, palette());
        p->setPen(Qt::white);
        p->setFont(font());
        const QString texto = model()->headerData(secao, orientation()).toString();
        // Inset 4 pixels at the sides and 2 at top and bottom; word wrap lets a long title use
        // several header lines.
        p->drawText(r.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, texto);
        p->restore();
    }
};

class DesenhoCelula : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const auto* grade = static_cast<const TGradeItens*>(parent());
        const QPalette& paleta = opcao.palette;
        const bool comItem = !grade->ItemDaLinha(indice.row()).isEmpty();
        // Only a row holding an item is painted highlighted, even if the view marks another row as
        // selected.
        const bool destacada = comItem && (opcao.state & QStyle::State_Selected);
        const QRect r = opcao.rect;
        p->save();
        if (destacada) {
            p->fillRect(r, paleta.color(QPalette::Highlight));
            p->setPen(paleta.color(QPalette::HighlightedText));
        } else {
            p->fillRect(r, paleta.color(QPalette::Button));
            bordaElevada(*p, r, paleta);
            p->setPen(paleta.color(QPalette::WindowText));
        }
        const QString texto = indice.data().toString();
        // The number is centred and may wrap; the description is cut with an ellipsis to the cell
        // width less a 2-pixel margin on each side.
        if (indice.column() == 0)
            p->drawText(r, Qt::AlignCenter | Qt::TextWordWrap, texto);
        else
            p->drawText(r.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        opcao.fontMetrics.elidedText(texto, Qt::ElideRight, r.width() - 4));
        p->restore();
    }
};

}  // namespace

TGradeItens::TGradeItens(const QString& titulo, QWidget* pai) : QTableWidget(0, 2, pai)
{
    setHorizontalHeader(new CabecalhoTitulo(this));
    setHorizontalHeaderLabels({QStringLiteral("Item"), titulo});
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new DesenhoCelula(this));
    setTabKeyNavigation(false);
    // The lambda takes only the first of currentCellChanged's arguments, the new row.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int linha) { linhaEscolhida(linha); });
    // Starts with the minimum row count and sizes the header and the number column.
    AjustaLinhas(0);
}

void TGradeItens::Limpa()
{
    // clearContents keeps the header labels; the 99 rows let DefineItem fill any number before
    // AjustaLinhas trims the count.
    clearContents();
    setRowCount(kUltimoItem);
}

void TGradeItens::DefineItem(int numero, const QString& item, const QString& descricao)
{
    if (numero < 1 || numero > kUltimoItem)
        return;
    // Item n goes to row n - 1, for example item 1 to row 0.
    setItem(numero - 1, 0, new QTableWidgetItem(item));
    setItem(numero - 1, 1, new QTableWidgetItem(descricao));
}

void TGradeItens::AjustaLinhas(int ultimo)
{
    // Example: a highest item of 4 leaves 10 rows; a highest item of 15 leaves 15.
    setRowCount(std::max(kLinhasMinimas, ultimo));
    ajustaMedidas();
    const int atual = currentRow();
    // A current cell that is missing, or on an empty row (which trimming can cause), moves to row
    // min(current, last filled row). Example: current row 7 with last filled row 3 goes to row 3;
    // no current row goes to row 0.
    if (atual < 0 || ItemDaLinha(atual).isEmpty()) {
        // Raised so that linhaEscolhida ignores the currentCellChanged these calls emit.
        corrigindo_ = true;
        const int preenchida = UltimaLinhaPreenchida();
        if (preenchida >= 0)
            setCurrentCell(std::min(atual < 0 ? 0 : atual, preenchida), 0);
        else {
            clearSelection();
            setCurrentIndex({});
        }
        corrigindo_ = false;
    }
}

QString TGradeItens::ItemDaLinha(int linha) const
{
    const QTableWidgetItem* i = linha < 0 ? nullptr : item(linha, 0);
    return i ? i->text() : QString();
}

QString TGradeItens::ItemSelecionado() const
{
    const QList<QTableWidgetItem*> selecionados = selectedItems();
    // With single row selection, the first selected item's row is the selected row.
    return selecionados.isEmpty() ? QString() : ItemDaLinha(selecionados.first()->row());
}

int TGradeItens::UltimaLinhaPreenchida() const
{
    for (int l = rowCount() - 1; l >= 0; --l)
        if (!ItemDaLinha(l).isEmpty())
            return l;
    return -1;
}

// A click below the last item lands on the last item; with no item at all
// nothing stays selected.
void TGradeItens::linhaEscolhida(int linha)
{
    if (corrigindo_ || linha < 0 || !ItemDaLinha(linha).isEmpty())
        return;
    corrigindo_ = true;
    const int preenchida = UltimaLinhaPreenchida();
    // The current column is kept; with none, column 0 is used.
    if (preenchida >= 0)
        setCurrentCell(preenchida, currentColumn() < 0 ? 0 : currentColumn());
    else {
        clearSelection();
        setCurrentIndex({});
    }
    corrigindo_ = false;
}

QItemSelectionModel::SelectionFlags TGradeItens::selectionCommand(const QModelIndex& indice, const QEvent* evento) const
{
    // NoUpdate leaves the selection unchanged when a click or key reaches an empty row, whether it
    // lies past the last item or in a gap.
    if (indice.isValid() && ItemDaLinha(indice.row()).isEmpty())
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(indice, evento);
}

void TGradeItens::resizeEvent(QResizeEvent* evento)
{
    QTableWidget::resizeEvent(evento);
    ajustaMedidas();
}

// Eight item rows below a header of two lines or more, at any size; the
// number column keeps its share of the width.
void TGradeItens::ajustaMedidas()
{
    const QFontMetrics fm(font());
    const QFontMetrics fmTitulo(horizontalHeader()->font());
    const int altura = height() - 2 * frameWidth();
    // Rows scale at 16 pixels per 170 of inner height, never below the font height plus 6. The
    // header takes what eight rows leave, at least two title lines plus 8. Example: an inner
    // height of 340 gives rows of 32 and a header of max(two lines + 8, 340 - 256 = 84).
    const int linha = std::max(fm.height() + 6, int(std::lround(altura / 170.0 * 16)));
    const int titulo = std::max(2 * fmTitulo.height() + 8, altura - kLinhasVisiveis * linha);
    verticalHeader()->setDefaultSectionSize(linha);
    horizontalHeader()->setFixedHeight(titulo);
    const int largura = viewport()->width();
    // The number column takes 40 of every 541 pixels of viewport width, at least the width of
    // "Item" plus 16; the last column stretches over the rest.
    const int item =
        std::max(fmTitulo.horizontalAdvance(QStringLiteral("Item")) + 16, int(std::lround(largura * 40.0 / 541)));
    setColumnWidth(0, item);
}
