#include "editors/janelas/CabecalhoGrade.h"

#include "editors/janelas/DesenhaCelula.h"

#include <QPainter>

CabecalhoGrade::CabecalhoGrade(QWidget* pai) : QHeaderView(Qt::Horizontal, pai)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

void CabecalhoGrade::DefineLinhas(int secao, int linhas)
{
    linhas_[secao] = linhas;
    updateGeometries();
    viewport()->update();
}

int CabecalhoGrade::LinhasDe(int secao) const
{
    if (linhas_.contains(secao))
        return linhas_.value(secao);
    const QString texto = model() ? model()->headerData(secao, orientation()).toString() : QString();
    return int(texto.count(u'\n')) + 1;
}

void CabecalhoGrade::paintSection(QPainter* tela, const QRect& retangulo, int secao) const
{
    if (!model())
        return;
    tela->setFont(font());
    DesenhaCelula(*tela, retangulo, 2, LinhasDe(secao), TipoCelula::Titulo, FormatoCelula::Centrada,
                  model()->headerData(secao, orientation()).toString(), 2, palette());
}

QSize CabecalhoGrade::sectionSizeFromContents(int secao) const
{
    QSize tamanho = QHeaderView::sectionSizeFromContents(secao);
    QFont negrito = font();
    negrito.setBold(true);
    int maisLinhas = 1;
    if (model())
        for (int s = 0; s < count(); ++s)
            maisLinhas = std::max(maisLinhas, LinhasDe(s));
    tamanho.setHeight(QFontMetrics(negrito).lineSpacing() * maisLinhas + 8);
    return tamanho;
}
