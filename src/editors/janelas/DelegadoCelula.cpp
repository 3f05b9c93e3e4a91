/*
 * Line-edit delegate for the program's grids. createEditor and setEditorData open a frameless
 * editor with the column's alignment and its initial text. eventFilter sees the editor's keys
 * before the editor does: it turns Enter into commit-and-move, hands Up and Down to the grid and
 * drops refused characters. Each of these behaviours depends on an optional callback that the
 * owning grid sets.
 */
#include "editors/janelas/DelegadoCelula.h"

#include <QKeyEvent>
#include <QLineEdit>

QWidget* DelegadoCelula::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex& indice) const
{
    auto* editor = new QLineEdit(pai);
    editor->setFrame(false);
    editor->setAlignment(Qt::Alignment(indice.data(Qt::TextAlignmentRole).toInt()));
    editor->setAccessibleName(
        indice.model()->headerData(indice.column(), Qt::Horizontal, Qt::AccessibleTextRole).toString());
    return editor;
}

void DelegadoCelula::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    // Offered once, when the editor opens: what the user types is not
    // replaced while the data behind the cell signals its own changes.
    auto* linha = qobject_cast<QLineEdit*>(editor);
    if (!linha || linha->property("preenchido").toBool())
        return;
    linha->setProperty("preenchido", true);
    linha->setText(textoInicial ? textoInicial(indice) : indice.data(Qt::EditRole).toString());
}

bool DelegadoCelula::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int k = tecla->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Q_EMIT commitData(editor);
            // With no enterComoTab set, Enter always advances; Shift+Enter moves back.
            const bool avanca = !enterComoTab || enterComoTab();
            Q_EMIT closeEditor(editor,
                               !avanca                                      ? NoHint
                                   : tecla->modifiers() & Qt::ShiftModifier ? EditPreviousItem
                                                                            : EditNextItem);
            return true;
        }
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && navega) {
            navega(k, tecla->modifiers());
            return true;
        }
        const QString texto = tecla->text();
        // Only printable characters are screened, so Backspace, Delete and arrows still reach the
        // editor; returning true swallows a refused one.
        if (aceitaCaractere && !texto.isEmpty() && texto.at(0).isPrint() && !aceitaCaractere(texto.at(0)))
            return true;
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}
