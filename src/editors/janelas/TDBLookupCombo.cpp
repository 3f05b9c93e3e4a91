/*
 * Fills the box's item model from a reference table and keeps it in step with that table.
 * DefineLista moves the table's signal connections to the new table and reads its rows at once.
 * Later row or state changes of the table only schedule a reread through a zero-delay timer, so
 * several signals in one event-loop turn lead to a single RecarregaLista. RecarregaLista walks the
 * table with its controls suspended, puts it back on the row it was on, then calls Mostra.
 * showPopup sizes the tree list and aligns it with the box.
 */
#include "editors/janelas/TDBLookupCombo.h"

#include "store/Campo.h"

#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

// The tree view lets the drop-down show several columns side by side, the code first and then each
// displayed field, with no expand decorations.
TDBLookupCombo::TDBLookupCombo(QWidget* pai) : TDBComboLista({}, pai), modelo_(new QStandardItemModel(this))
{
    setModel(modelo_);
    auto* lista = new QTreeView(this);
    lista->setHeaderHidden(true);
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setAllColumnsShowFocus(true);
    setView(lista);
}

void TDBLookupCombo::DefineLista(TTabela* referencia, const QString& campoChave, const QStringList& camposExibidos)
{
    // Cutting every connection from the previous table keeps a table that was swapped out from
    // still scheduling rereads of this box.
    if (referencia_)
        disconnect(referencia_, nullptr, this, nullptr);
    referencia_ = referencia;
    campoChave_ = campoChave;
    camposExibidos_ = camposExibidos;
    if (referencia_) {
        // The list is read once the table's own operation is over.
        connect(referencia_, &TTabela::registroMudou, this, &TDBLookupCombo::agendaRecarga);
        connect(referencia_, &TTabela::estadoMudou, this, &TDBLookupCombo::agendaRecarga);
    }
    RecarregaLista();
}

void TDBLookupCombo::agendaRecarga()
{
    if (recargaAgendada_ || recarregando_)
        return;
    recargaAgendada_ = true;
    // The flag is cleared before the reread, so a change signalled afterwards schedules a new one.
    // Signals sent by the reread's own walk are ignored through recarregando_.
    QTimer::singleShot(0, this, [this] {
        recargaAgendada_ = false;
        RecarregaLista();
    });
}

void TDBLookupCombo::RecarregaLista()
{
    // Blocking the box's own signals keeps the clear and refill from being reported as selection
    // changes.
    const QSignalBlocker bloqueio(this);
    modelo_->clear();
    // One column for the code plus one per shown field: a code with two shown fields gives 3
    // columns.
    modelo_->setColumnCount(1 + int(camposExibidos_.size()));
    // Rows are read only from an open table in the Navegando state. Otherwise the list stays
    // empty, with its columns set.
    if (referencia_ && referencia_->aberta() && referencia_->estado() == EstadoTabela::Navegando) {
        TTabela& t = *referencia_;
        // A negative position means the table had no current row, and then no return move is made
        // after the walk.
        const int atual = t.posicao();
        // Walking the rows is no change of them.
        recarregando_ = true;
        t.suspendeControles();
        // The emptiness test ends the loop at once on a table with no rows.
        for (t.primeiro(); !t.fim() && !t.vazia(); t.proximo()) {
            QList<QStandardItem*> linha{new QStandardItem(t.campo(campoChave_).textoExibicao())};
            for (const QString& campo : camposExibidos_)
                linha << new QStandardItem(t.campo(campo).textoExibicao());
            modelo_->appendRow(linha);
        }
        if (atual >= 0)
            t.vaiParaPosicao(atual);
        t.retomaControles();
        recarregando_ = false;
    }
    Mostra();
}

void TDBLookupCombo::showPopup()
{
    auto* lista = static_cast<QTreeView*>(view());
    lista->resizeColumnToContents(0);
    // The list is never narrower than the box, so a larguraLista_ of 0 gives the box's width.
    view()->setMinimumWidth(std::max(larguraLista_, width()));
    QComboBox::showPopup();
    // The list hangs from the box's right edge.
    if (QWidget* janela = view()->window(); janela && janela != window()) {
        const QPoint direita = mapToGlobal(QPoint(width(), height()));
        janela->move(direita.x() - janela->width(), janela->y());
    }
}
