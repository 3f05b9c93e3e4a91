#include "shell/janelas/IconePrograma.h"

#include "shell/janelas/Emblema.h"
#include "shell/janelas/comum/ImagemBruta.h"

#include <QPixmap>

QIcon IconePrograma()
{
    QIcon icone;
    for (int lado : kLadosIcone) {
        const QImage imagem = ImagemBruta(QStringLiteral("emblema-%1").arg(lado), lado);
        if (!imagem.isNull())
            icone.addPixmap(QPixmap::fromImage(imagem));
    }
    return icone;
}
