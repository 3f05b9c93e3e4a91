#include "shell/janelas/comum/AposPrimeiroQuadro.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the native window for its first expose. The expose itself draws
// the frame (the window handles it after this filter), so the work is
// queued behind it.
class EsperaQuadro : public QObject {
public:
    EsperaQuadro(QWidget* janela, std::function<void()> trabalho)
        : QObject(janela), janela_(janela), trabalho_(std::move(trabalho))
    { }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Expose && static_cast<QWindow*>(objeto)->isExposed()) {
            objeto->removeEventFilter(this);
            agenda();
        }
        return false;
    }

    void agenda()
    {
        QTimer::singleShot(0, janela_, [trabalho = std::move(trabalho_)] { trabalho(); });
        deleteLater();
    }

private:
    QWidget* janela_;
    std::function<void()> trabalho_;
};

}  // namespace

void AposPrimeiroQuadro(QWidget* janela, std::function<void()> trabalho)
{
    auto* espera = new EsperaQuadro(janela, std::move(trabalho));
    QWindow* nativa = janela->windowHandle();
    if (nativa && !nativa->isExposed())
        nativa->installEventFilter(espera);
    else
        espera->agenda();
}
