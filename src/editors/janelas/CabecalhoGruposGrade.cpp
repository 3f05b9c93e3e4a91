/*
 * Paints a band of group titles above a grid's header, each spanning from its first to its last
 * column. The rectangles are recomputed at each paint from the header's current section positions.
 * Any column resize or horizontal scroll of the grid repaints the band, so it stays aligned with
 * the columns.
 */
#include "editors/janelas/CabecalhoGruposGrade.h"

#include "editors/janelas/DesenhaCelula.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

CabecalhoGruposGrade::CabecalhoGruposGrade(QTableView* grade, const QList<Grupo>& grupos, QWidget* pai)
    : QWidget(pai), grade_(grade), grupos_(grupos)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto atualiza = [this] { update(); };
    connect(grade->horizontalHeader(), &QHeaderView::sectionResized, this, atualiza);
    connect(grade->horizontalScrollBar(), &QScrollBar::valueChanged, this, atualiza);
}

QSize CabecalhoGruposGrade::sizeHint() const
{
    QFont negrito = font();
    negrito.setBold(true);
    // One bold line plus 8 pixels, the same as a one-line title row in CabecalhoGrade.
    return {100, QFontMetrics(negrito).lineSpacing() + 8};
}

QRect CabecalhoGruposGrade::RetanguloDoGrupo(int indice) const
{
    const QHeaderView* titulos = grade_->horizontalHeader();
    const Grupo& g = grupos_.at(indice);
    // Where the grid's column titles start, seen from here.
    const int origem = mapFromGlobal(titulos->viewport()->mapToGlobal(QPoint(0, 0))).x();
    const int esquerda = origem + titulos->sectionViewportPosition(g.primeira);
    // sectionViewportPosition already accounts for scrolling, so a group scrolled partly off the
    // left starts at a negative x and is clipped.
    const int direita = origem + titulos->sectionViewportPosition(g.ultima) + titulos->sectionSize(g.ultima);
    return QRect(esquerda, 0, direita - esquerda, height());
}

void CabecalhoGruposGrade::paintEvent(QPaintEvent*)
{
    QPainter tela(this);
    tela.setFont(font());
    for (int i = 0; i < grupos_.size(); ++i)
        DesenhaCelula(tela, RetanguloDoGrupo(i), 2, 1, TipoCelula::Titulo, FormatoCelula::Centrada, grupos_[i].titulo,
                      2, palette());
}
