/*
 * Wraps the stored 32-pixel picture as an icon. A missing or wrongly sized resource gives a null
 * icon.
 */
#include "shell/janelas/comum/IconesFerramentas.h"

#include "shell/janelas/comum/ImagemBruta.h"

#include <QPixmap>

QIcon IconeFerramenta(Icone icone)
{
    const QImage imagem = ImagemBruta(QLatin1String(NomeIcone(icone)), kLadoIcone);
    return imagem.isNull() ? QIcon() : QIcon(QPixmap::fromImage(imagem));
}
