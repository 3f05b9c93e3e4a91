/*
 * Escalado turns 96-dpi design pixels into the screen's logical pixels. LimitaTamanhoJanela uses
 * it for the minimum size and the bottom gap. PermiteMaximizar changes the maximise button only
 * when its state differs, and shows the window again if it was visible.
 */
#include "editors/janelas/LimitaTamanhoJanela.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

// Changing a window's flags hides it; only a real change is made.
void PermiteMaximizar(QWidget* janela, bool pode)
{
    if (janela->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == pode)
        return;
    const bool visivel = janela->isVisible();
    janela->setWindowFlag(Qt::WindowMaximizeButtonHint, pode);
    if (visivel)
        janela->show();
}

}  // namespace

int Escalado(const QWidget* janela, int pixels)
{
    const QScreen* tela = janela ? janela->screen() : nullptr;
    const double ppp = tela ? tela->logicalDotsPerInch() : 96.0;
    // At 144 dpi, 640 becomes 960; with no window or screen the factor is 1.
    return int(std::lround(pixels * ppp / 96.0));
}

void LimitaTamanhoJanela(QWidget* janela, QWidget* principal, int larguraBase, int contadorRedimensiona, int alturaBase)
{
    if (!janela)
        return;
    const QScreen* tela = janela->screen();
    if (contadorRedimensiona <= 12) {
        janela->setMinimumSize(Escalado(janela, 640), Escalado(janela, 373));
        const int fundoPrincipal = principal ? principal->frameGeometry().bottom() + 1 : 0;
        const int alturaTela = tela ? tela->availableGeometry().bottom() + 1 : QWIDGETSIZE_MAX;
        const int maxima = alturaTela - fundoPrincipal - Escalado(janela, 30);
        // The maximum height never drops below the minimum, even on a short screen; the width
        // stays unbounded.
        janela->setMaximumSize(QWIDGETSIZE_MAX, std::max(maxima, janela->minimumHeight()));
        PermiteMaximizar(janela, true);
        return;
    }
    janela->setFixedSize(larguraBase, alturaBase);
    if (principal)
        janela->move(principal->frameGeometry().left(), principal->frameGeometry().bottom() + 3);
    PermiteMaximizar(janela, false);
}
