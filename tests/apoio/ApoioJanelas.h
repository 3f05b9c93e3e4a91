#pragma once
// Helpers of the widget tests: let the event loop go idle as it does
// between user actions, and act on a modal window once it is up.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <memory>

// Runs the event loop for `ms`; the dispatcher goes idle on the way.
inline void RodaOcioso(int ms = 30)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// Runs `acao` once on the first modal window of type T to show up within
// five seconds. Call it before the code that opens the window.
template <class T>
void QuandoModalAparecer(std::function<void(T*)> acao)
{
    auto* relogio = new QTimer;
    auto tentativas = std::make_shared<int>(1000);
    QObject::connect(relogio, &QTimer::timeout, [relogio, acao, tentativas] {
        T* janela = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!janela && --*tentativas > 0)
            return;
        relogio->stop();
        relogio->deleteLater();
        if (janela)
            acao(janela);
    });
    relogio->start(5);
}
