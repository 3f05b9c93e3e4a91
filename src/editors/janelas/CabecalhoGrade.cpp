/*
 * Horizontal header that paints each title through DesenhaCelula and sizes its row to the tallest
 * wrapped title. A title's line count comes from a DefineLinhas override or its own line breaks.
 * LinhasNecessarias raises that count by measuring the bold, word-wrapped text at the section's
 * width. Every section resize runs confereAltura, which recomputes the row's line count and, when
 * it changed, makes the header and its grid lay out again.
 */
#include "editors/janelas/CabecalhoGrade.h"

#include "editors/janelas/DesenhaCelula.h"

#include <QPainter>

CabecalhoGrade::CabecalhoGrade(QWidget* pai) : QHeaderView(Qt::Horizontal, pai)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    connect(this, &QHeaderView::sectionResized, this, &CabecalhoGrade::confereAltura);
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
    // Without an override, a title "Valor\nPago" counts 2 lines; no model or a title with no break
    // counts 1.
    return int(texto.count(u'\n')) + 1;
}

int CabecalhoGrade::LinhasNecessarias(int secao) const
{
    const int linhas = LinhasDe(secao);
    // The 4 pixels match the 2-pixel side insets DesenhaCelula leaves in centred cells.
    const int largura = sectionSize(secao) - 4;
    if (!model() || largura <= 0 || isSectionHidden(secao))
        return linhas;
    QFont negrito = font();
    negrito.setBold(true);
    const QFontMetrics medidas(negrito);
    const QString texto = model()->headerData(secao, orientation()).toString();
    const int altura =
        medidas.boundingRect(QRect(0, 0, largura, 100000), Qt::AlignHCenter | Qt::TextWordWrap, texto).height();
    // Rounds the measured height up to whole lines: 40 pixels at 16 per line gives (40 + 15) / 16
    // = 3.
    return std::max(linhas, (altura + medidas.lineSpacing() - 1) / medidas.lineSpacing());
}

bool CabecalhoGrade::TitulosCabem() const
{
    for (int s = 0; s < count(); ++s)
        if (LinhasNecessarias(s) > LinhasDe(s))
            return false;
    return true;
}

int CabecalhoGrade::maisLinhas() const
{
    int linhas = 1;
    if (model())
        for (int s = 0; s < count(); ++s)
            linhas = std::max(linhas, LinhasNecessarias(s));
    return linhas;
}

void CabecalhoGrade::confereAltura()
{
    const int linhas = maisLinhas();
    if (linhas == linhasAtuais_ || count() == 0)
        return;
    linhasAtuais_ = linhas;
    // Marks every title changed so the header asks sectionSizeFromContents for the new height.
    headerDataChanged(orientation(), 0, count() - 1);
    if (QWidget* grade = parentWidget())
        QMetaObject::invokeMethod(grade, "updateGeometries", Qt::QueuedConnection);
}

void CabecalhoGrade::paintSection(QPainter* tela, const QRect& retangulo, int secao) const
{
    if (!model())
        return;
    tela->setFont(font());
    DesenhaCelula(*tela, retangulo, 2, LinhasNecessarias(secao), TipoCelula::Titulo, FormatoCelula::Centrada,
                  model()->headerData(secao, orientation()).toString(), 2, palette());
}

QSize CabecalhoGrade::sectionSizeFromContents(int secao) const
{
    QSize tamanho = QHeaderView::sectionSizeFromContents(secao);
    QFont negrito = font();
    negrito.setBold(true);
    // Bold line spacing times the row's largest line count, plus 8: two lines of 16 pixels give
    // 40.
    tamanho.setHeight(QFontMetrics(negrito).lineSpacing() * maisLinhas() + 8);
    return tamanho;
}
