#include "shell/janelas/comum/CentraNaTela.h"

#include <QScreen>
#include <QWidget>

void CentraNaTela(QWidget* janela)
{
    const QScreen* tela = janela->screen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    // A window that was given its size (a message box fixes its own as it
    // is shown) keeps it; one not yet shown grows at least to its size hint.
    QSize tamanho = janela->frameGeometry().size();
    if (!janela->testAttribute(Qt::WA_Resized))
        tamanho = tamanho.expandedTo(janela->sizeHint());
    janela->move(area.x() + (area.width() - tamanho.width()) / 2, area.y() + (area.height() - tamanho.height()) / 2);
}
