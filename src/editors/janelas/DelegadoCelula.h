#pragma once
// The cell editing the program's grids share: a frameless line edit,
// aligned as its column, given the cell's text once when it opens; Enter
// closes it moving on like Tab (or staying, when the grid says so), the
// vertical arrows are the grid's navigation, and characters the grid does
// not take are dropped. The grid writes what was typed itself, so the
// model is never written by the delegate. Drawing is the grid's own.
#include <QStyledItemDelegate>

#include <functional>

class DelegadoCelula : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    std::function<bool()> enterComoTab;
    std::function<void(int tecla, Qt::KeyboardModifiers modificadores)> navega;
    std::function<bool(QChar)> aceitaCaractere;
    // The text the editor opens with; the cell's text when not set.
    std::function<QString(const QModelIndex&)> textoInicial;

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override { }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
