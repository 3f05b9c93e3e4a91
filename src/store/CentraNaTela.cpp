/*
 * Centres a window in the available area of its screen; a window without a screen stays where it
 * is.
 */
#include "store/CentraNaTela.h"

#include <QScreen>
#include <QWidget>

void CentraNaTela(QWidget* janela)
{
    const QScreen* tela = janela->screen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    const QSize tamanho = janela->frameGeometry().size().expandedTo(janela->sizeHint());
    janela->move(area.x() + (area.width() - tamanho.width()) / 2, area.y() + (area.height() - tamanho.height()) / 2);
}
