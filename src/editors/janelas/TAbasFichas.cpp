/*
 * Draws the tab bar itself: paintEvent lets the style draw each tab's shape with its text cleared,
 * then DesenhaAba writes the caption, bold on the current tab and in the colour CorTexto picks.
 * Which tabs are enabled comes from the TControlaNotebook set by DefineFichas, whose fichasMudaram
 * signal reruns Atualiza; with no notebook set, only the last tab is enabled. tabSizeHint sizes
 * each tab for its bold caption, so a tab does not need more room when it becomes current.
 */
#include "editors/janelas/TAbasFichas.h"

#include "editors/TControlaNotebook.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

const QColor kAzulMarinho(0, 0, 128);

}  // namespace

void DesenhaAba(QPainter& tela, const QRect& retangulo, const QString& texto, bool selecionada, const QColor& cor)
{
    tela.save();
    QFont fonte = tela.font();
    fonte.setBold(selecionada);
    tela.setFont(fonte);
    tela.setPen(cor);
    const QFontMetrics medidas(fonte);
    // Centres the caption horizontally: a 100-pixel tab at left 10 with a 60-pixel caption gives x
    // = 10 + (100 - 60) / 2 = 30.
    const int x = retangulo.left() + (retangulo.width() - medidas.horizontalAdvance(texto)) / 2;
    tela.drawText(QPoint(x, retangulo.top() + 3 + medidas.ascent()), texto);
    tela.restore();
}

TAbasFichas::TAbasFichas(int tipo, const QStringList& abas, QWidget* pai) : QTabBar(pai), tipo_(tipo)
{
    setExpanding(false);
    setDrawBase(true);
    for (const QString& aba : abas)
        addTab(aba);
    setAccessibleName(QStringLiteral("Fichas"));
    Atualiza();
}

void TAbasFichas::DefineFichas(TControlaNotebook* fichas)
{
    // The old notebook is disconnected first, so a notebook that was replaced no longer triggers
    // Atualiza on this bar.
    if (fichas_)
        disconnect(fichas_, nullptr, this, nullptr);
    fichas_ = fichas;
    if (fichas_)
        connect(fichas_, &TControlaNotebook::fichasMudaram, this, &TAbasFichas::Atualiza);
    Atualiza();
}

bool TAbasFichas::AbaHabilitada(int aba) const
{
    return aba == UltimaAba() || (fichas_ && fichas_->FichaHabilitada(aba));
}

void TAbasFichas::Atualiza()
{
    for (int i = 0; i < count(); ++i)
        setTabEnabled(i, AbaHabilitada(i));
    update();
}

QColor TAbasFichas::CorTexto(int aba) const
{
    return AbaHabilitada(aba) ? kAzulMarinho : palette().color(QPalette::Disabled, QPalette::WindowText);
}

QSize TAbasFichas::tabSizeHint(int indice) const
{
    QSize tamanho = QTabBar::tabSizeHint(indice);
    QFont negrito = font();
    negrito.setBold(true);
    // Measured in bold with 24 pixels of margin, the width a selected tab needs; the style's own
    // hint is kept when it is wider.
    const int largura = QFontMetrics(negrito).horizontalAdvance(tabText(indice)) + 24;
    tamanho.setWidth(std::max(tamanho.width(), largura));
    return tamanho;
}

void TAbasFichas::paintEvent(QPaintEvent*)
{
    QStylePainter tela(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab opcao;
        initStyleOption(&opcao, i);
        // The text is cleared so the style draws only the shape, and the caption is drawn once, by
        // DesenhaAba.
        opcao.text.clear();
        tela.drawControl(QStyle::CE_TabBarTabShape, opcao);
        DesenhaAba(tela, tabRect(i), tabText(i), i == currentIndex(), CorTexto(i));
    }
}
