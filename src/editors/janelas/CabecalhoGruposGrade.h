#pragma once
// A row of group titles over a data grid's column titles: each group a
// blue panel with its title in white bold, spanning its columns and
// following their widths and the grid's horizontal scrolling.
#include <QList>
#include <QString>
#include <QWidget>

class QTableView;

class CabecalhoGruposGrade : public QWidget {
    Q_OBJECT
public:
    struct Grupo {
        QString titulo;
        int primeira;  // first and last column of the group
        int ultima;
    };

    CabecalhoGruposGrade(QTableView* grade, const QList<Grupo>& grupos, QWidget* pai = nullptr);

    const QList<Grupo>& Grupos() const { return grupos_; }
    // Where the group is drawn, in this widget's coordinates.
    QRect RetanguloDoGrupo(int indice) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QTableView* grade_;
    QList<Grupo> grupos_;
};
