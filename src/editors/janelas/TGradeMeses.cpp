/*
 * Shows and edits a GradePrazo month grid in a table view. The model maps grid rows 1 to the
 * totals row onto view rows from 0, and grid row 0 onto the header; the delegate paints each cell
 * with the type TipoDaCelula gives. The current cell is held by the GradePrazo. Moves asked for by
 * the view, mouse or keys go to Seleciona, which checks through confere, and sincroniza copies the
 * grid's current cell back into the view. Committed text goes straight into the grid cell and
 * stays unchecked until the next successful check. Nothing acts until Vincula supplies the state
 * and grid.
 */
#include "editors/janelas/TGradeMeses.h"

#include "editors/ConferenciaGradePrazo.h"
#include "editors/EstadoItem.h"
#include "editors/GradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/janelas/CabecalhoGrade.h"
#include "editors/janelas/DelegadoCelula.h"
#include "editors/janelas/DesenhaCelula.h"
#include "engine/TResultadosItem.h"
#include "shell/Configuracao.h"
#include "shell/janelas/comum/TrataErroJanela.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

// Model row r shows grid row r + 1, so the grid's row 0, the titles, is left to the header.
constexpr int kLinhasVisiveis = GradePrazo::kLinhaTotais;  // January to "Totais"

bool EhEnter(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

// The month rows (1..13 of the grid) as model rows 0..12; the titles of
// row 0 as the header.
class ModeloGradePrazo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Re-pointing drops the old grid's connection first, so a former grid no longer refreshes this
    // model. Every later change refreshes all cells and titles at once.
    void Define(GradePrazo* grade)
    {
        if (grade_)
            disconnect(grade_, nullptr, this, nullptr);
        beginResetModel();
        grade_ = grade;
        endResetModel();
        if (grade_)
            connect(grade_, &GradePrazo::mudou, this, [this] {
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
                Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
            });
    }

    // Without a grid the model has no rows or columns, so the view shows nothing.
    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() || !grade_ ? 0 : kLinhasVisiveis; }
    int columnCount(const QModelIndex& pai = {}) const override
    {
        return pai.isValid() || !grade_ ? 0 : grade_->Colunas();
    }

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        if (!grade_ || !indice.isValid())
            return {};
        switch (papel) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        // Example: model row 0 reads grid row 1.
        case Qt::AccessibleTextRole: return grade_->Celula(indice.row() + 1, indice.column());
        case Qt::TextAlignmentRole:
            return int((indice.column() == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        default: return {};
        }
    }

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (grade_ && orientacao == Qt::Horizontal && (papel == Qt::DisplayRole || papel == Qt::AccessibleTextRole))
            return grade_->Celula(0, secao);
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }

    Qt::ItemFlags flags(const QModelIndex& indice) const override
    {
        // Every valid cell claims to be editable; TGradeMeses::edit decides which one actually
        // opens an editor.
        return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
    }

private:
    // QPointer becomes null if the grid is destroyed, and rowCount and data then treat it as no
    // grid.
    QPointer<GradePrazo> grade_;
};

// Every change of the current cell that does not come from the grid's own
// bookkeeping is a selection the user asked for, and is checked.
class SelecaoConferida : public QItemSelectionModel {
public:
    SelecaoConferida(QAbstractItemModel* modelo, TGradeMeses* grade) : QItemSelectionModel(modelo, grade), grade_(grade)
    { }

    // Set only by sincroniza, while it copies the grid's current cell into the view.
    bool livre = false;

    void setCurrentIndex(const QModelIndex& indice, QItemSelectionModel::SelectionFlags comando) override
    {
        // A different valid index is not taken here; it is passed to Seleciona as a grid row. The
        // view's current index changes only when sincroniza later applies the grid's choice.
        if (!livre && indice.isValid() && indice != currentIndex()) {
            grade_->Seleciona(indice.row() + 1, indice.column());
            return;
        }
        QItemSelectionModel::setCurrentIndex(indice, comando);
    }

private:
    TGradeMeses* grade_;
};

class DelegadoMeses : public DelegadoCelula {
public:
    explicit DelegadoMeses(TGradeMeses* grade) : DelegadoCelula(grade), grade_(grade)
    {
        navega = [grade](int tecla, Qt::KeyboardModifiers modificadores) {
            grade->TeclaNavegacao(tecla, modificadores);
        };
        aceitaCaractere = &TGradeMeses::CaractereAceito;
        // The editor's text comes from the textoOferecido property, which edit sets just before
        // opening it.
        textoInicial = [grade](const QModelIndex&) { return grade->property("textoOferecido").toString(); };
    }

    void paint(QPainter* tela, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const int linha = indice.row() + 1;
        const int coluna = indice.column();
        QFont fonte = opcao.font;
        // Bold only for the label cell of the totals row.
        fonte.setBold(linha == GradePrazo::kLinhaTotais && coluna == 0);
        tela->setFont(fonte);
        DesenhaCelula(*tela, opcao.rect, 2, 1, grade_->TipoDaCelula(linha, coluna),
                      coluna == 0 ? FormatoCelula::Centrada : FormatoCelula::Direita, indice.data().toString(), 2,
                      opcao.palette);
        // The grid lines; in the totals row the line between the received
        // value and the percentage goes, so the two read as one block.
        tela->save();
        const QRect r = opcao.rect;
        tela->setPen(opcao.palette.color(QPalette::Mid));
        tela->drawLine(r.bottomLeft(), r.bottomRight());
        if (linha == GradePrazo::kLinhaTotais && coluna == 1)
            tela->setPen(opcao.palette.color(QPalette::Button));
        tela->drawLine(r.topRight(), r.bottomRight());
        tela->restore();
    }

private:
    TGradeMeses* grade_;
};

}  // namespace

TGradeMeses::TGradeMeses(QWidget* pai) : QTableView(pai), cabecalho_(new CabecalhoGrade(this))
{
    auto* modelo = new ModeloGradePrazo(this);
    setModel(modelo);
    // Installed after setModel, which would otherwise replace it. This is what routes the view's
    // own cursor moves into Seleciona.
    setSelectionModel(new SelecaoConferida(modelo, this));
    setHorizontalHeader(cabecalho_);
    setItemDelegate(new DelegadoMeses(this));
    verticalHeader()->setVisible(false);
    setShowGrid(false);
    // The view paints no selection; the current cell shows through TipoCelula::Selecionada
    // instead.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setTabKeyNavigation(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RegistraEntrada(this, this);
}

void TGradeMeses::Vincula(EstadoItem* estado, GradePrazo* grade)
{
    estado_ = estado;
    grade_ = grade;
    static_cast<ModeloGradePrazo*>(model())->Define(grade);
    // UniqueConnection keeps a repeated Vincula with the same grid from calling sincroniza twice
    // per change.
    if (grade_)
        connect(grade_, &GradePrazo::mudou, this, &TGradeMeses::sincroniza, Qt::UniqueConnection);
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the titles are laid out for a width of 1024.
    AjustaTitulos(tela ? tela->geometry().width() : 1024);
    sincroniza();
}

TControlaLinhas* TGradeMeses::linhas() const { return estado_ && grade_ ? estado_->LinhasDe(*grade_) : nullptr; }

TResultadosItem* TGradeMeses::resultado() const { return estado_ ? estado_->Resultado() : nullptr; }

// True only when the grid, its line control and the item's result are all available; the methods
// that dereference linhas() and resultado() test this first.
bool TGradeMeses::ativa() const { return grade_ && linhas() && resultado(); }

int TGradeMeses::anoAlienacao() const { return resultado() ? resultado()->ObtemAnoAlienacao() : 0; }

bool TGradeMeses::CaractereAceito(QChar c)
{
    const char16_t u = c.unicode();
    // Accepts digits, comma, minus, dot, slash, the characters from '!' to '(', backspace, tab and
    // newline. keyPressEvent and edit use it to keep other printable keys out of the cells.
    return (u >= u'0' && u <= u'9') || u == u',' || u == u'-' || u == u'.' || u == u'/' || (u >= u'!' && u <= u'(') ||
        u == u'\b' || u == u'\t' || u == u'\n';
}

void TGradeMeses::sincroniza()
{
    auto* selecao = static_cast<SelecaoConferida*>(selectionModel());
    if (!selecao || !grade_)
        return;
    const int linha = grade_->LinhaSelecionada();
    // Grid row l maps to model row l - 1; for example, grid cell (1, 2) becomes model index (0,
    // 2).
    const QModelIndex alvo = model()->index(linha - 1, grade_->ColunaSelecionada());
    // livre lets the selection model take this index directly, instead of passing it back to
    // Seleciona for another check.
    selecao->livre = true;
    if (alvo.isValid() && linha >= 1) {
        if (alvo != currentIndex())
            selecao->setCurrentIndex(alvo, QItemSelectionModel::NoUpdate);
    } else {
        // Row 0, or a cell outside the model, leaves the view with no current cell.
        selecao->clearCurrentIndex();
    }
    selecao->livre = false;
    viewport()->update();
}

bool TGradeMeses::confere(int linha, int coluna)
{
    if (!ativa() || conferindo_)
        return false;
    // conferindo_ keeps a second check from starting while one runs, for example from a focus
    // change that reaches focusOutEvent.
    conferindo_ = true;
    bool pode = false;
    // passou reports whether the call ran through ExecutaNaJanela; pode holds the check's own
    // answer.
    const bool passou = ExecutaNaJanela([&] { pode = ConfereCelula(*grade_, linha, coluna, *linhas(), *resultado()); });
    conferindo_ = false;
    sincroniza();
    if (!passou) {
        // The cell that was refused keeps the selection and the focus.
        setFocus(Qt::OtherFocusReason);
        DefineControleAFocar(this);
        return false;
    }
    naoConferida_ = false;
    Q_EMIT celulaConferida();
    // For the (0, 0) calls from focusOutEvent, ConfirmaEntrada and SoltaValor, passing is enough;
    // otherwise the check's answer decides.
    return linha == 0 && coluna == 0 ? true : pode;
}

bool TGradeMeses::Seleciona(int linha, int coluna)
{
    if (!ativa())
        return false;
    // Closing the editor first commits the typed text, so the check sees it.
    fechaEditor();
    // Selecting the cell that is already current succeeds without a check.
    if (linha == grade_->LinhaSelecionada() && coluna == grade_->ColunaSelecionada())
        return true;
    return confere(linha, coluna);
}

// indexWidget returns the editor the view opened on the current cell, if any.
QLineEdit* TGradeMeses::editorAberto() const { return qobject_cast<QLineEdit*>(indexWidget(currentIndex())); }

void TGradeMeses::fechaEditor()
{
    if (QLineEdit* editor = editorAberto()) {
        commitData(editor);
        // The base closeEditor is called directly, bypassing this class's override, so closing
        // here never triggers a Tab move.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TGradeMeses::edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento)
{
    // The view asks on every move of the selection; only a real start of
    // editing is checked.
    if (gatilho != AllEditTriggers && !(editTriggers() & gatilho))
        return false;
    // Only the cell the grid holds as current can be edited, whatever index the view passes.
    if (!ativa() || !indice.isValid() || indice.row() + 1 != grade_->LinhaSelecionada() ||
        indice.column() != grade_->ColunaSelecionada())
        return false;
    if (gatilho == AnyKeyPressed && evento && evento->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        // The first typed character must be one that CaractereAceito allows, or no editor opens.
        if (texto.isEmpty() || !CaractereAceito(texto.at(0)))
            return false;
    }
    // If IniciaEdicaoCelula does not run through ExecutaNaJanela, no editor opens.
    if (!ExecutaNaJanela([this] { setProperty("textoOferecido", IniciaEdicaoCelula(*grade_)); }))
        return false;
    return QTableView::edit(indice, gatilho, evento);
}

void TGradeMeses::commitData(QWidget* editor)
{
    auto* linha = qobject_cast<QLineEdit*>(editor);
    if (!linha || !grade_)
        return;
    const int l = grade_->LinhaSelecionada();
    const int c = grade_->ColunaSelecionada();
    // The model has no setData, so the text is written to the grid directly. Only a changed value
    // marks the entry unchecked.
    if (linha->text() != grade_->Celula(l, c)) {
        grade_->DefineCelula(l, c, linha->text());
        naoConferida_ = true;
    }
}

void TGradeMeses::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica)
{
    // The base call gets NoHint so the view does not move on its own. The delegate's next and
    // previous hints become Tab and Shift+Tab through TeclaNavegacao.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (dica == QAbstractItemDelegate::EditNextItem)
        TeclaNavegacao(Qt::Key_Tab, Qt::NoModifier);
    else if (dica == QAbstractItemDelegate::EditPreviousItem)
        TeclaNavegacao(Qt::Key_Backtab, Qt::ShiftModifier);
}

bool TGradeMeses::ultimaDigitavel(int coluna) const
{
    // The last typed column depends on the column count: column 7 of 8, column 8 of 9, otherwise
    // column 5.
    switch (grade_->Colunas()) {
    case 8: return coluna == 7;
    case 9: return coluna == 8;
    default: return coluna == 5;
    }
}

void TGradeMeses::tab(bool avanca)
{
    const int colunas = grade_->Colunas();
    int l = grade_->LinhaSelecionada();
    int c = grade_->ColunaSelecionada();
    // At most kLinhas times the column count steps, so a grid without tab stops ends wherever the
    // last step left it.
    for (int passos = 0; passos < GradePrazo::kLinhas * colunas; ++passos) {
        if (avanca) {
            // Forward from the last column goes to column 1 of the next row, and from the totals
            // row back to row 1; with 8 columns, (3, 7) becomes (4, 1). Backward mirrors this: (1,
            // 1) becomes the totals row's last column.
            if (++c >= colunas) {
                c = 1;
                l = l >= GradePrazo::kLinhaTotais ? 1 : l + 1;
            }
        } else if (--c < 1) {
            c = colunas - 1;
            l = l <= 1 ? GradePrazo::kLinhaTotais : l - 1;
        }
        if (grade_->ParadaTab(c))
            break;
    }
    Seleciona(l, c);
}

void TGradeMeses::TeclaNavegacao(int tecla, Qt::KeyboardModifiers modificadores)
{
    if (!ativa())
        return;
    fechaEditor();
    // Enter acts as Tab and Shift+Enter as Shift+Tab; Shift+Tab is then folded into Backtab.
    if (EhEnter(tecla))
        tecla = modificadores & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
    if (tecla == Qt::Key_Tab && (modificadores & Qt::ShiftModifier))
        tecla = Qt::Key_Backtab;
    const int linha = grade_->LinhaSelecionada();
    const int coluna = grade_->ColunaSelecionada();
    switch (tecla) {
    case Qt::Key_Tab:
        if (linha == GradePrazo::kUltimoMes && ultimaDigitavel(coluna)) {
            // From December's last cell on to the first typed cell of the first
            // enabled month; December's cell is checked on the way.
            int primeira = 0;
            for (int l = GradePrazo::kPrimeiroMes; l <= GradePrazo::kUltimoMes && !primeira; ++l)
                if (linhas()->LinhaHabilitada(l))
                    primeira = l;
            int alvo = 1;
            // The target is column 5 for a six-column grid tagged kTagAplicacaoTotal. Otherwise it
            // is the first tab stop from column 1, or the second-to-last column if none comes
            // before it.
            if (grade_->Colunas() == 6 && grade_->Tag() == GradePrazo::kTagAplicacaoTotal)
                alvo = 5;
            else
                while (alvo < grade_->Colunas() - 1 && !grade_->ParadaTab(alvo))
                    ++alvo;
            // With no enabled month, the key does nothing.
            if (primeira)
                Seleciona(primeira, alvo);
            return;
        }
        tab(true);
        return;
    case Qt::Key_Backtab: tab(false); return;
    case Qt::Key_Left: Seleciona(linha, coluna - 1); return;
    case Qt::Key_Right: Seleciona(linha, coluna + 1); return;
    case Qt::Key_Up: Seleciona(linha - 1, coluna); return;
    case Qt::Key_Down: Seleciona(linha + 1, coluna); return;
    case Qt::Key_Home: Seleciona(linha, 1); return;
    case Qt::Key_End: Seleciona(linha, grade_->Colunas() - 1); return;
    case Qt::Key_Delete:
        // Ctrl+Delete clears a month row's information; on other rows, or without Ctrl, Delete
        // does nothing here.
        if ((modificadores & Qt::ControlModifier) && linha >= GradePrazo::kPrimeiroMes &&
            linha <= GradePrazo::kUltimoMes)
            ExcluiInformacaoLinha(*grade_, linha);
        return;
    default: return;
    }
}

void TGradeMeses::keyPressEvent(QKeyEvent* evento)
{
    if (!ativa()) {
        evento->ignore();
        return;
    }
    const int k = evento->key();
    const bool controle = evento->modifiers() & Qt::ControlModifier;
    // Navigation keys, and Delete only with Ctrl, are taken over entirely, so the view's own
    // cursor handling never runs for them.
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab || EhEnter(k) || k == Qt::Key_Left || k == Qt::Key_Right ||
        k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End ||
        (k == Qt::Key_Delete && controle)) {
        TeclaNavegacao(k, evento->modifiers());
        evento->accept();
        return;
    }
    const QString texto = evento->text();
    // A printable character outside the accepted set is swallowed: it neither opens an editor nor
    // reaches the view.
    if (!texto.isEmpty() && texto.at(0).isPrint() && !CaractereAceito(texto.at(0))) {
        evento->accept();
        return;
    }
    // Any other key goes to the view, where it may start editing through edit.
    QTableView::keyPressEvent(evento);
}

void TGradeMeses::mousePressEvent(QMouseEvent* evento)
{
    // The base handler is not called, so the view never moves its cursor itself; Seleciona does,
    // and sincroniza follows.
    const QModelIndex indice = indexAt(evento->position().toPoint());
    setFocus(Qt::MouseFocusReason);
    if (indice.isValid())
        Seleciona(indice.row() + 1, indice.column());
}

void TGradeMeses::mouseDoubleClickEvent(QMouseEvent* evento)
{
    const QModelIndex indice = indexAt(evento->position().toPoint());
    // Double-click edits only the cell that is already current, which the first click's Seleciona
    // made it if the check passed.
    if (indice.isValid() && indice == currentIndex())
        edit(indice, QAbstractItemView::DoubleClicked, evento);
}

void TGradeMeses::focusOutEvent(QFocusEvent* evento)
{
    QTableView::focusOutEvent(evento);
    const Qt::FocusReason razao = evento->reason();
    QWidget* focado = QApplication::focusWidget();
    // No check is run when focus moved into a child such as the editor, to another window, a popup
    // or the menu bar, or while a check is running.
    if (conferindo_ || (focado && isAncestorOf(focado)) || razao == Qt::ActiveWindowFocusReason ||
        razao == Qt::PopupFocusReason || razao == Qt::MenuBarFocusReason)
        return;
    // Leaving the grid checks the cell being left.
    fechaEditor();
    confere(0, 0);
}

bool TGradeMeses::EntradaPendente() const { return editorAberto() || naoConferida_; }

bool TGradeMeses::ConfirmaEntrada()
{
    fechaEditor();
    // Commits any open editor and checks the current cell; false means the entry was refused.
    return confere(0, 0);
}

bool TGradeMeses::AceitaValor(const QPoint& ponto) const
{
    const QModelIndex indice = indexAt(ponto);
    // Column 0 never takes a dropped value.
    if (!ativa() || !isEnabled() || !indice.isValid() || indice.column() == 0)
        return false;
    return CelulaAceitaValor(*grade_, indice.row() + 1, indice.column(), *linhas(), anoAlienacao());
}

bool TGradeMeses::SoltaValor(const QPoint& ponto, const QString& texto)
{
    if (!AceitaValor(ponto))
        return false;
    const QModelIndex indice = indexAt(ponto);
    const int linha = indice.row() + 1;
    const int coluna = indice.column();
    // The drop target must become current. If the check of the cell being left refuses, or the
    // selection ends elsewhere, nothing is written.
    if (!Seleciona(linha, coluna) || grade_->LinhaSelecionada() != linha || grade_->ColunaSelecionada() != coluna)
        return false;
    const QString antes = grade_->Celula(linha, coluna);
    grade_->DefineCelula(linha, coluna, texto);
    naoConferida_ = true;
    if (confere(0, 0))
        return true;
    // A value refused is taken back: the cell was valid before the drop.
    grade_->DefineCelula(linha, coluna, antes);
    naoConferida_ = false;
    EntradaValida = true;
    return false;
}

TipoCelula TGradeMeses::TipoDaCelula(int linha, int coluna) const
{
    // Columns 0, 3 and 6 are never typed into.
    if (!ativa() || coluna == 0 || coluna == 3 || coluna == 6)
        return TipoCelula::Fixa;
    if (!CelulaEditavel(*grade_, linha, coluna, *linhas(), anoAlienacao()))
        return TipoCelula::Fixa;
    QWidget* focado = QApplication::focusWidget();
    const bool focada = focado && (focado == this || isAncestorOf(focado));
    // The current cell is painted as selected only while the grid or its editor has focus.
    if (focada && linha == grade_->LinhaSelecionada() && coluna == grade_->ColunaSelecionada())
        return TipoCelula::Selecionada;
    return TipoCelula::Normal;
}

int TGradeMeses::LinhasTitulo(int coluna) const { return cabecalho_->LinhasDe(coluna); }

void TGradeMeses::AjustaTitulos(int larguraTela)
{
    if (!grade_)
        return;
    const int colunas = grade_->Colunas();
    cabecalho_->LimpaLinhas();
    QMap<int, int> linhas;
    // Two title lines per column by default; one for column 0 and column 8.
    for (int c = 0; c < colunas; ++c)
        linhas[c] = c == 0 || c == 8 ? 1 : 2;
    int pontos = 0;
    // Eight- and nine-column grids get fixed line counts and a point size chosen by screen width.
    // Example: eight columns on a 1150-pixel screen give 10 points and two lines for columns 5 and
    // 6. Other column counts keep the widget's font size.
    if (colunas == 8) {
        linhas[5] = linhas[6] = 3;
        if (larguraTela < 800) {
            pontos = 7;
            linhas[3] = 3;
        } else if (larguraTela <= 1000) {
            pontos = 8;
        } else if (larguraTela <= 1200) {
            pontos = 10;
            if (larguraTela > 1100)
                linhas[5] = linhas[6] = 2;
        } else {
            pontos = 12;
            linhas[5] = 2;
        }
    } else if (colunas == 9) {
        linhas[4] = linhas[5] = linhas[6] = 4;
        linhas[7] = 3;
        linhas[2] = linhas[3] = 2;
        linhas[1] = 1;
        if (larguraTela < 800) {
            pontos = 7;
            linhas[3] = 3;
        } else if (larguraTela <= 1000) {
            pontos = 7;
        } else if (larguraTela <= 1200) {
            pontos = 9;
            if (larguraTela > 1100)
                linhas[5] = linhas[6] = 3;
        } else {
            pontos = 12;
            linhas[5] = 2;
        }
    }
    for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
        cabecalho_->DefineLinhas(it.key(), it.value());
    QFont fonte = font();
    if (pontos)
        fonte.setPointSize(pontos);
    // Kept as the starting size for AjustaFonteTitulos, which may shrink it for a narrow grid.
    pontosTitulos_ = fonte.pointSize();
    cabecalho_->setFont(fonte);
    AjustaMedidas();
}

void TGradeMeses::AjustaFonteTitulos()
{
    // The size chosen for the screen while the titles fit their columns; a
    // narrower grid takes a smaller one, down to 7 points.
    QFont fonte = cabecalho_->font();
    for (int pontos = pontosTitulos_; pontos >= 7; --pontos) {
        fonte.setPointSize(pontos);
        cabecalho_->setFont(fonte);
        // If no size fits, the header stays at 7 points.
        if (cabecalho_->TitulosCabem())
            break;
    }
}

void TGradeMeses::DefineColunaOculta(int coluna, bool oculta)
{
    // Removing first keeps a column from being listed twice.
    ocultas_.removeAll(coluna);
    if (oculta)
        ocultas_ << coluna;
    setColumnHidden(coluna, oculta);
    AjustaMedidas();
}

void TGradeMeses::AjustaMedidas()
{
    if (!grade_)
        return;
    const int colunas = grade_->Colunas();
    const int largura = viewport()->width();
    const int visiveis = colunas - 1 - int(ocultas_.size());
    const int primeira = std::max(fontMetrics().horizontalAdvance(QStringLiteral("Totais")) + 16, largura / 10);
    // Example: a 600-pixel viewport with 8 columns and none hidden has 7 value columns. With a
    // first-column minimum of 60, each gets max(540 / 7, 40) = 77, and column 0 takes the
    // remaining 61.
    const int cada = visiveis > 0 ? std::max((largura - primeira) / visiveis, 40) : 40;
    setColumnWidth(0, std::max(largura - cada * visiveis, primeira));
    for (int c = 1; c < colunas; ++c)
        if (!ocultas_.contains(c))
            setColumnWidth(c, cada);
    if (pontosTitulos_ > 0)
        AjustaFonteTitulos();
    // Row height divides the viewport among the model's rows, never less than the font height plus
    // 4.
    const int altura = std::max(fontMetrics().height() + 4, viewport()->height() / kLinhasVisiveis);
    verticalHeader()->setDefaultSectionSize(altura);
}

void TGradeMeses::resizeEvent(QResizeEvent* evento)
{
    QTableView::resizeEvent(evento);
    AjustaMedidas();
}
