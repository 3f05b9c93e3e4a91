/*
 * Loads the window icon from the emblem pixels stored in the program's resources, one pixmap per
 * window-icon size. It also shows a new top-level window while the application has no icon, so the
 * window system receives the icon only once.
 */
#include "shell/janelas/IconePrograma.h"

#include "shell/janelas/Emblema.h"
#include "shell/janelas/comum/ImagemBruta.h"

#include <QApplication>
#include <QPixmap>
#include <QScopeGuard>
#include <QWidget>

QIcon IconePrograma()
{
    QIcon icone;
    for (int lado : kLadosIconeJanela) {
        // Kept straight: a window hands its icons to the window system as
        // they are.
        const QImage imagem = ImagemBruta(QStringLiteral("emblema-%1").arg(lado), lado, kFormatoEmblema);
        // A size missing from the resources is skipped, so the icon holds only the sizes that
        // loaded.
        if (!imagem.isNull())
            icone.addPixmap(QPixmap::fromImage(imagem, Qt::NoFormatConversion));
    }
    return icone;
}

void ExibeComIconeDoPrograma(QWidget* janela, const std::function<void()>& exibe)
{
    const QIcon icone = QApplication::windowIcon();
    if (icone.isNull()) {
        exibe();
        return;
    }
    janela->setWindowIcon(icone);
    // Cleared before exibe so the window, when made, has only its own icon to hand over; the guard
    // puts it back even if exibe throws.
    QApplication::setWindowIcon(QIcon());
    const auto devolve = qScopeGuard([&icone] { QApplication::setWindowIcon(icone); });
    exibe();
}
