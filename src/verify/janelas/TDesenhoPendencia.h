#pragma once
// How a line of the verification list is drawn: a section title in bold;
// an error, a warning or an OK line with its picture, its label ("ERRO  ",
// "AVISO  ", bold "OK  ") and its text.
#include <QStyledItemDelegate>

class TDesenhoPendencia : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    // 17 pixels high at 96 pixels per inch; as wide as the whole line
    // drawn, so the list scrolls sideways to a long line's end.
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

    // The label drawn before the text of a line of that kind; empty for a title.
    static QString Rotulo(QChar tipo);
    // The line as the user reads it: label and text (the tool tip).
    static QString TextoVisivel(const QString& linha);
    // The picture of a kind, drawn by the program itself; null for a title.
    static QPixmap Imagem(QChar tipo, int lado);
};
