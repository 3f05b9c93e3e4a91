/*
 * A grid view over ModeloTabela that keeps its own current column (colunaAtual_) and follows the
 * table's current row. Every row move goes through move, which runs one table operation, reports
 * errors, clears linhaModificada_ once the row is left or posted, and realigns the view's current
 * cell through linhaMudou. edit opens an editor only on the current cell and only when it is
 * editable. commitData writes through EscreveCelula, and a refused text keeps its editor open.
 * Keys go to ProcessaTecla, also reached from the delegate's navigation after ConfirmaEntrada. An
 * empty grid offers a new row, which is cancelled again if it is left untouched.
 */
#include "editors/janelas/TDBGrade.h"

#include "editors/janelas/CabecalhoGrade.h"
#include "editors/janelas/DelegadoCelula.h"
#include "editors/janelas/DesenhaCelula.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/TrataErroJanela.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

bool EhEnter(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

// Cells drawn by DesenhaCelula.
class DelegadoGrade : public DelegadoCelula {
public:
    explicit DelegadoGrade(TDBGrade* grade) : DelegadoCelula(grade), grade_(grade)
    {
        // An editor's navigation keys move only after the cell's text has been accepted; a refused
        // text keeps the editor where it is.
        enterComoTab = [grade] { return grade->EnterComoTab(); };
        navega = [grade](int tecla, Qt::KeyboardModifiers modificadores) {
            if (grade->ConfirmaEntrada())
                grade->TeclaNavegacao(tecla, modificadores);
        };
    }

    void paint(QPainter* tela, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const auto alinhamento = Qt::Alignment(indice.data(Qt::TextAlignmentRole).toInt());
        // The model's alignment picks the cell format; right alignment wins when both right and
        // centre bits are set.
        const FormatoCelula formato = alinhamento & Qt::AlignRight ? FormatoCelula::Direita
            : alinhamento & Qt::AlignHCenter                       ? FormatoCelula::Centrada
                                                                   : FormatoCelula::Esquerda;
        tela->setFont(opcao.font);
        // The selected look comes from TipoDaCelula, not from the view's selection state.
        DesenhaCelula(*tela, opcao.rect, 2, 1, grade_->TipoDaCelula(indice.row(), indice.column()), formato,
                      indice.data().toString(), 2, opcao.palette);
    }

private:
    TDBGrade* grade_;
};

}  // namespace

TDBGrade::TDBGrade(QWidget* pai)
    : QTableView(pai), modelo_(new ModeloTabela(this)), cabecalho_(new CabecalhoGrade(this))
{
    setModel(modelo_);
    setHorizontalHeader(cabecalho_);
    setItemDelegate(new DelegadoGrade(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setTabKeyNavigation(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    cabecalho_->setStretchLastSection(true);
    RegistraEntrada(this, this);
    connect(modelo_, &ModeloTabela::linhaAtualMudou, this, &TDBGrade::linhaMudou);
    // After a model reset the view's current index is set again from the table's row and the
    // grid's column.
    connect(modelo_, &QAbstractItemModel::modelReset, this, &TDBGrade::sincronizaSelecao);
}

void TDBGrade::Vincula(TTabela* tabela, const QList<ColunaGrade>& colunas)
{
    modelo_->DefineColunas(colunas);
    modelo_->DefineTabela(tabela);
    // A new binding starts at the first column, with the table's current row as the reference for
    // rolou.
    colunaAtual_ = 0;
    linhaAnterior_ = modelo_->LinhaAtual();
    linhaModificada_ = false;
    sincronizaSelecao();
}

void TDBGrade::DefineSomenteLeitura(bool somenteLeitura)
{
    somenteLeitura_ = somenteLeitura;
    setEditTriggers(somenteLeitura ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::DoubleClicked);
}

bool TDBGrade::Ativa() const { return Tabela() && Tabela()->aberta(); }

void TDBGrade::SelecionaColuna(int coluna)
{
    if (coluna < 0 || coluna >= Colunas())
        return;
    colunaAtual_ = coluna;
    sincronizaSelecao();
}

void TDBGrade::sincronizaSelecao()
{
    // sincronizando_ stops a nested call while the current index is being set.
    if (sincronizando_ || !selectionModel())
        return;
    sincronizando_ = true;
    // The column is clamped: colunaAtual_ 5 with 3 columns gives 2. With no columns, or with a row
    // of -1, the index is invalid and the current index is cleared.
    const QModelIndex alvo = modelo_->index(LinhaAtual(), std::clamp(colunaAtual_, 0, std::max(Colunas() - 1, 0)));
    if (alvo.isValid()) {
        if (alvo != currentIndex())
            selectionModel()->setCurrentIndex(alvo, QItemSelectionModel::ClearAndSelect);
        scrollTo(alvo);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    viewport()->update();
    sincronizando_ = false;
}

void TDBGrade::linhaMudou()
{
    const int linha = LinhaAtual();
    if (linha != linhaAnterior_) {
        // The distance is reported only when both rows are valid: moving from row 3 to row 7 emits
        // rolou(4), while leaving row -1 emits nothing.
        const int distancia = linhaAnterior_ >= 0 && linha >= 0 ? linha - linhaAnterior_ : 0;
        linhaAnterior_ = linha;
        if (distancia)
            Q_EMIT rolou(distancia);
    }
    sincronizaSelecao();
}

bool TDBGrade::move(const std::function<void()>& passo)
{
    if (!Ativa())
        return false;
    TTabela& t = *Tabela();
    const int linhaAntes = LinhaAtual();
    bool feito = false;
    // If a silent abort leaves the table browsing when it was not browsing before (a pending row
    // was dropped), the step is tried once more from the browsing state; any other abort or error
    // stops.
    for (int tentativa = 0; tentativa < 2 && !feito; ++tentativa) {
        const EstadoTabela estadoAntes = t.estado();
        try {
            passo();
            feito = true;
        } catch (const AbortoSilencioso&) {
            // A handler dropped the row that was being posted: the move goes on.
            if (estadoAntes == EstadoTabela::Navegando || t.estado() != EstadoTabela::Navegando)
                break;
        } catch (...) {
            TrataErroJanela(std::current_exception());
            break;
        }
    }
    // linhaModificada_ holds only while the same unposted row is kept, and is cleared once the row
    // changes or the table is back to browsing.
    if (LinhaAtual() != linhaAntes || t.estado() == EstadoTabela::Navegando)
        linhaModificada_ = false;
    // Called even when the step failed, so the view shows the row the table really ended on.
    linhaMudou();
    return feito;
}

bool TDBGrade::VaiParaLinha(int linha)
{
    if (!Ativa())
        return false;
    if (linha == LinhaAtual())
        return true;
    TTabela& t = *Tabela();
    int alvo = linha;
    if (t.estado() == EstadoTabela::Inserindo) {
        // The row being inserted is posted (or dropped) first; the rows after
        // it move up, and the posted row takes its place in the order.
        if (alvo > t.posicao())
            --alvo;
        const int antes = t.quantidade();
        if (!move([&] {
                // A row that was typed into is posted; an untouched new row is dropped.
                if (linhaModificada_)
                    t.grava();
                else
                    t.cancela();
            }))
            return false;
        if (t.quantidade() > antes && t.posicao() <= alvo)
            ++alvo;
    }
    return move([&] { t.vaiParaPosicao(alvo); });
}

bool TDBGrade::ProximaLinha(bool podeAcrescentar)
{
    if (!Ativa())
        return false;
    TTabela& t = *Tabela();
    // Moving down from an untouched new row does nothing, so blank rows cannot pile up.
    if (t.estado() == EstadoTabela::Inserindo && !linhaModificada_)
        return true;
    if (!move([&] { t.proximo(); }))
        return false;
    // Stepping past the last row appends a row, but only for callers that allow it and only on an
    // editable grid.
    if (t.fim() && podeAcrescentar && !somenteLeitura_)
        return AcrescentaLinha();
    return true;
}

bool TDBGrade::LinhaAnterior()
{
    if (!Ativa())
        return false;
    TTabela& t = *Tabela();
    // Moving up from an untouched new row drops that row instead of posting it.
    if (t.estado() == EstadoTabela::Inserindo && !linhaModificada_)
        return CancelaLinha();
    return move([&] { t.anterior(); });
}

bool TDBGrade::PrimeiraLinha()
{
    return move([this] { Tabela()->primeiro(); });
}

bool TDBGrade::UltimaLinha()
{
    return move([this] { Tabela()->ultimo(); });
}

bool TDBGrade::AcrescentaLinha()
{
    if (somenteLeitura_)
        return false;
    // The copy of the rows cannot be taken while a row is being inserted:
    // it is taken now, or the row just posted (a new one too) would show
    // blank until the new row is left.
    if (Ativa() && Tabela()->estado() == EstadoTabela::Navegando)
        modelo_->Recarrega();
    const bool feito = move([this] { Tabela()->acrescenta(); });
    // A freshly appended row counts as untouched until a cell is written.
    linhaModificada_ = false;
    return feito;
}

bool TDBGrade::CancelaLinha()
{
    return move([this] { Tabela()->cancela(); });
}

bool TDBGrade::ExcluiLinha()
{
    if (somenteLeitura_ || !Ativa() || Tabela()->vazia())
        return false;
    PedidoMensagem p;
    p.tipo = TipoCaixa::Pergunta;
    p.texto = QStringLiteral("Excluir registro?");
    p.botoes = BotaoOk | BotaoCancelar;
    p.janela = window();
    // Any answer other than Ok leaves the row in place.
    if (ServicoMensagens::atual().mostra(p) != BotaoOk)
        return false;
    return move([this] { Tabela()->exclui(); });
}

bool TDBGrade::CelulaEditavel(int, int coluna) const
{
    if (somenteLeitura_ || !Ativa() || coluna < 0 || coluna >= Colunas())
        return false;
    const ColunaGrade& c = modelo_->Colunas()[coluna];
    const TCampo* campo = Tabela()->procuraCampo(c.campo);
    // A column whose field is missing or calculated cannot be edited, and neither can a column
    // marked read-only.
    return campo && !campo->calculado() && !c.somenteLeitura;
}

bool TDBGrade::EditaCelula()
{
    const QModelIndex indice = modelo_->index(LinhaAtual(), colunaAtual_);
    return indice.isValid() && edit(indice, QAbstractItemView::EditKeyPressed, nullptr);
}

bool TDBGrade::edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento)
{
    if (gatilho != AllEditTriggers && !(editTriggers() & gatilho))
        return false;
    // Only the current cell opens an editor; clicking elsewhere moves the current cell first.
    if (!indice.isValid() || indice.row() != LinhaAtual() || indice.column() != colunaAtual_)
        return false;
    if (!CelulaEditavel(indice.row(), indice.column()))
        return false;
    // textoOriginal_ is the baseline that EntradaPendente and commitData compare the editor's text
    // with.
    textoOriginal_ = modelo_->Texto(indice.row(), indice.column());
    return QTableView::edit(indice, gatilho, evento);
}

QLineEdit* TDBGrade::editorAberto() const { return qobject_cast<QLineEdit*>(indexWidget(currentIndex())); }

bool TDBGrade::EscreveCelula(const QString& texto)
{
    // An active empty table also lets the write through, though the column's field must still
    // exist.
    if (!CelulaEditavel(LinhaAtual(), colunaAtual_) && !(Ativa() && Tabela()->vazia()))
        return false;
    TTabela& t = *Tabela();
    TCampo* campo = t.procuraCampo(modelo_->Colunas().value(colunaAtual_).campo);
    if (!campo)
        return false;
    // Only when the table was browsing does this write put it in edit state, and only then does a
    // refusal cancel that edit; a row already being edited or inserted stays so.
    const bool comecou = t.estado() == EstadoTabela::Navegando;
    // gravando_ makes commitData and closeEditor return at once while the write runs.
    gravando_ = true;
    const bool aceito = ExecutaNaJanela([&] {
        if (comecou)
            t.edita();
        campo->defineTextoEntrada(texto);
    });
    if (!aceito && comecou)
        t.cancela();
    gravando_ = false;
    if (aceito)
        linhaModificada_ = true;
    linhaMudou();
    return aceito;
}

void TDBGrade::commitData(QWidget* editor)
{
    if (gravando_)
        return;
    auto* linha = qobject_cast<QLineEdit*>(editor);
    if (!linha)
        return;
    // Unchanged text is not written, and recusado_ is set only for changed text that the field
    // refused.
    recusado_ = linha->text() != textoOriginal_ && !EscreveCelula(linha->text());
    if (!recusado_)
        textoOriginal_ = linha->text();
}

void TDBGrade::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica)
{
    if (gravando_)
        return;
    // A refused cell keeps its editor, its text and the focus.
    if (recusado_ && dica != QAbstractItemDelegate::RevertModelCache) {
        editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    recusado_ = false;
    // The editor closes without a hint; moving to the next cell goes through TeclaNavegacao, so it
    // uses the grid's own row moves.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (dica == QAbstractItemDelegate::EditNextItem)
        TeclaNavegacao(Qt::Key_Tab, Qt::NoModifier);
    else if (dica == QAbstractItemDelegate::EditPreviousItem)
        TeclaNavegacao(Qt::Key_Backtab, Qt::ShiftModifier);
}

bool TDBGrade::EntradaPendente() const
{
    const QLineEdit* editor = editorAberto();
    return editor && editor->text() != textoOriginal_;
}

bool TDBGrade::ConfirmaEntrada()
{
    QLineEdit* editor = editorAberto();
    if (!editor)
        return true;
    commitData(editor);
    if (recusado_) {
        editor->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Closed through the base class, so no navigation hint is acted on.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void TDBGrade::ProcessaTecla(int tecla, Qt::KeyboardModifiers modificadores)
{
    if (!Ativa())
        return;
    const bool controle = modificadores & Qt::ControlModifier;
    const int ultima = Colunas() - 1;
    if (tecla == Qt::Key_Tab && (modificadores & Qt::ShiftModifier))
        tecla = Qt::Key_Backtab;
    if (EhEnter(tecla)) {
        if (!enterComoTab_)
            return;
        // With enterComoTab_, Enter acts as Tab and Shift+Enter as Backtab.
        tecla = modificadores & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
    }
    switch (tecla) {
    case Qt::Key_Tab:
        // At the last column, Tab goes to column 0 of the next row and may append a row at the
        // end; Backtab does the reverse and ends at the last column.
        if (colunaAtual_ < ultima)
            SelecionaColuna(colunaAtual_ + 1);
        else if (ProximaLinha(true))
            SelecionaColuna(0);
        break;
    case Qt::Key_Backtab:
        if (colunaAtual_ > 0)
            SelecionaColuna(colunaAtual_ - 1);
        else if (LinhaAnterior())
            SelecionaColuna(ultima);
        break;
    case Qt::Key_Left: SelecionaColuna(std::max(colunaAtual_ - 1, 0)); break;
    case Qt::Key_Right: SelecionaColuna(std::min(colunaAtual_ + 1, ultima)); break;
    case Qt::Key_Up: LinhaAnterior(); break;
    case Qt::Key_Down: ProximaLinha(true); break;
    case Qt::Key_Home:
        if (controle)
            PrimeiraLinha();
        else
            SelecionaColuna(0);
        break;
    case Qt::Key_End:
        if (controle)
            UltimaLinha();
        else
            SelecionaColuna(ultima);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A page is the visible rows less one, at least 1: a 200-pixel viewport with 20-pixel rows
        // gives 200/20 - 1 = 9.
        const int passo = std::max(viewport()->height() / std::max(rowHeight(0), 1) - 1, 1);
        const int alvo = LinhaAtual() + (tecla == Qt::Key_PageUp ? -passo : passo);
        VaiParaLinha(std::clamp(alvo, 0, std::max(modelo_->rowCount() - 1, 0)));
        break;
    }
    case Qt::Key_Delete:
        if (controle)
            ExcluiLinha();
        break;
    case Qt::Key_Escape:
        // Escape cancels only while a row is being edited or inserted.
        if (Tabela()->estado() != EstadoTabela::Navegando)
            CancelaLinha();
        break;
    default: break;
    }
}

void TDBGrade::TeclaNavegacao(int tecla, Qt::KeyboardModifiers modificadores) { ProcessaTecla(tecla, modificadores); }

void TDBGrade::keyPressEvent(QKeyEvent* evento)
{
    if (!Ativa()) {
        evento->ignore();
        return;
    }
    const int k = evento->key();
    const bool navegacao = k == Qt::Key_Tab || k == Qt::Key_Backtab || EhEnter(k) || k == Qt::Key_Left ||
        k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End ||
        k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Escape ||
        (k == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier));
    if (navegacao) {
        // An ignored Enter goes on to the parent widget.
        if (EhEnter(k) && !enterComoTab_) {
            evento->ignore();
            return;
        }
        TeclaNavegacao(k, evento->modifiers());
        evento->accept();
        return;
    }
    if (somenteLeitura_) {
        evento->ignore();
        return;
    }
    // Typing into an empty grid starts its first row.
    if (Tabela()->vazia() && !evento->text().isEmpty())
        AcrescentaLinha();
    QTableView::keyPressEvent(evento);
}

void TDBGrade::mousePressEvent(QMouseEvent* evento)
{
    const QModelIndex indice = indexAt(evento->position().toPoint());
    // An open editor must get its text accepted before the click counts; a refusal keeps the focus
    // in the editor.
    if (editorAberto() && !ConfirmaEntrada())
        return;
    setFocus(Qt::MouseFocusReason);
    if (!indice.isValid() || !Ativa())
        return;
    // A click on the current cell changes nothing; a double click opens its editor.
    if (indice.row() == LinhaAtual() && indice.column() == colunaAtual_)
        return;
    CliqueCelula(indice.row(), indice.column());
}

void TDBGrade::mouseDoubleClickEvent(QMouseEvent* evento)
{
    const QModelIndex indice = indexAt(evento->position().toPoint());
    if (indice.isValid() && indice.row() == LinhaAtual() && indice.column() == colunaAtual_)
        edit(indice, QAbstractItemView::DoubleClicked, evento);
}

void TDBGrade::CliqueCelula(int linha, int coluna)
{
    if (VaiParaLinha(linha))
        SelecionaColuna(coluna);
}

void TDBGrade::focusInEvent(QFocusEvent* evento)
{
    QTableView::focusInEvent(evento);
    // An empty grid offers a row to type in.
    if (!somenteLeitura_ && Ativa() && Tabela()->vazia())
        AcrescentaLinha();
    viewport()->update();
}

void TDBGrade::focusOutEvent(QFocusEvent* evento)
{
    QTableView::focusOutEvent(evento);
    const Qt::FocusReason razao = evento->reason();
    QWidget* focado = QApplication::focusWidget();
    // Focus moving to a widget inside the grid, such as its editor, does not count as leaving it,
    // nor does a window switch or a popup.
    const bool paraDentro = focado && isAncestorOf(focado);
    // A row offered and left without typing goes away.
    if (!paraDentro && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason && Ativa() &&
        Tabela()->estado() == EstadoTabela::Inserindo && !linhaModificada_)
        CancelaLinha();
    viewport()->update();
}

TipoCelula TDBGrade::TipoDaCelula(int linha, int coluna) const
{
    QWidget* focado = QApplication::focusWidget();
    const bool focada = focado && (focado == this || isAncestorOf(focado));
    // The selected look shows only while the grid or one of its children has the focus.
    if (focada && linha == LinhaAtual() && coluna == colunaAtual_)
        return TipoCelula::Selecionada;
    return TipoCelula::Normal;
}

bool TDBGrade::AceitaValor(const QPoint& ponto) const
{
    const QModelIndex indice = indexAt(ponto);
    return isEnabled() && indice.isValid() && CelulaEditavel(indice.row(), indice.column());
}

bool TDBGrade::SoltaValor(const QPoint& ponto, const QString& texto)
{
    // Pending input is confirmed first; the grid then moves to the drop row, posting or dropping
    // any row being inserted, before it writes the value.
    if (!AceitaValor(ponto) || !ConfirmaEntrada())
        return false;
    const QModelIndex indice = indexAt(ponto);
    if (!VaiParaLinha(indice.row()))
        return false;
    SelecionaColuna(indice.column());
    return EscreveCelula(texto);
}
