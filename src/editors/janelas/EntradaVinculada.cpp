#include "editors/janelas/EntradaVinculada.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

const char* const kPropriedadeEntrada = "entradaVinculada";
const char* const kPropriedadeDispensa = "dispensaConfirmacao";

// A press of the mouse anywhere else in the window of a bound input with
// pending text first writes that text; a refusal swallows the press, so
// the focus stays and the button, tab or cell clicked does not act on a
// value that was not taken. The press is caught as it reaches the window,
// before the click moves the focus.
class GuardaEntrada : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* janela = qobject_cast<QWindow*>(alvo);
        QWidget* focado = QApplication::focusWidget();
        if (!janela || !focado || focado->window()->windowHandle() != janela)
            return false;
        QWidget* topo = focado->window();
        const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        QWidget* clicado = topo->childAt(ponto);
        if (!clicado)
            clicado = topo;
        EntradaVinculada* entrada = EntradaDe(focado);
        if (!entrada || entrada == EntradaDe(clicado) || !entrada->EntradaPendente())
            return false;
        for (QWidget* w = clicado; w; w = w->parentWidget())
            if (w->property(kPropriedadeDispensa).toBool())
                return false;
        return !entrada->ConfirmaEntrada();
    }
};

void InstalaGuarda()
{
    static QPointer<GuardaEntrada> guarda;
    if (!guarda && qApp) {
        guarda = new GuardaEntrada(qApp);
        qApp->installEventFilter(guarda);
    }
}

}  // namespace

void RegistraEntrada(QWidget* controle, EntradaVinculada* entrada)
{
    InstalaGuarda();
    controle->setProperty(kPropriedadeEntrada, QVariant::fromValue(reinterpret_cast<quintptr>(entrada)));
}

EntradaVinculada* EntradaDe(const QWidget* controle)
{
    for (const QWidget* w = controle; w; w = w->parentWidget()) {
        const QVariant v = w->property(kPropriedadeEntrada);
        if (v.isValid())
            return reinterpret_cast<EntradaVinculada*>(v.value<quintptr>());
        if (w->isWindow())
            break;
    }
    return nullptr;
}

namespace {

bool confirma(EntradaVinculada* entrada)
{
    return !entrada || !entrada->EntradaPendente() || entrada->ConfirmaEntrada();
}

}  // namespace

bool ConfirmaEntradaPendente() { return confirma(EntradaDe(QApplication::focusWidget())); }

bool ConfirmaEntradaPendente(const QWidget* janela) { return confirma(EntradaDe(janela->window()->focusWidget())); }

void DispensaConfirmacao(QWidget* botao) { botao->setProperty(kPropriedadeDispensa, true); }
