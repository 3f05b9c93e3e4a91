#pragma once
// Helpers of the widget tests: run the event loop until what the test
// needs has happened, and act on a modal window once it is up.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <functional>
#include <memory>

// The loop of EsperaNoLaco, without asking `pronto` before it runs.
template <class Condicao> bool RodaLacoAte(Condicao pronto, int limiteMs)
{
    QEventLoop laco;
    const int nivel = QThread::currentThread()->loopLevel() + 1;
    bool chegou = false;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &laco, [&] {
        if (QThread::currentThread()->loopLevel() == nivel && pronto()) {
            chegou = true;
            laco.quit();
        }
    });
    // Wakes a dispatcher that has nothing else to do, so `pronto` is asked
    // again.
    QTimer pulso;
    pulso.start(1);
    QTimer prazo;
    prazo.setSingleShot(true);
    QObject::connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
    prazo.start(limiteMs);
    laco.exec();
    return chegou;
}

// Runs the event loop as the program's own loop runs, until `pronto`
// holds; false when it did not within `limiteMs`. Unlike QTRY_VERIFY and
// qWaitFor, the dispatcher gets to block between events, and the program
// does its idle work (TratadorOcioso) at that moment: `pronto` is asked
// right after it, and only in this loop, never in the loop of a modal
// window opened meanwhile.
template <class Condicao> bool EsperaNoLaco(Condicao pronto, int limiteMs = 5000)
{
    return pronto() || RodaLacoAte(pronto, limiteMs);
}

// Runs the event loop until it has nothing left to do: every call the
// program deferred (0 ms timers, queued calls), and what those deferred in
// turn, has run, with the deletions, layouts and repaints they asked for,
// and the idle work after them. Timers with an interval (animations, a
// caret, the tests' own polls, the loop's own wake-ups) are the clock's,
// not pending work. False when the loop did not settle within `limiteMs`.
inline bool EsperaOcioso(int limiteMs = 5000)
{
    // Counts the events delivered anywhere in the program.
    class Contador : public QObject {
    public:
        Contador() { QCoreApplication::instance()->installEventFilter(this); }
        bool eventFilter(QObject* alvo, QEvent* evento) override
        {
            if (evento->type() != QEvent::Timer || deZero(alvo, static_cast<QTimerEvent*>(evento)->timerId()))
                ++eventos;
            return false;
        }
        // Nothing delivered since the last question asked.
        bool quieto()
        {
            const bool nenhum = eventos == 0;
            eventos = 0;
            return nenhum;
        }

    private:
        static bool deZero(QObject* alvo, int id)
        {
            for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(alvo))
                if (t.timerId == id)
                    return t.interval == 0;
            return true;
        }

        // At least one pass of the loop before the first answer.
        int eventos = 1;
    };
    Contador contador;
    return RodaLacoAte([&contador] { return contador.quieto(); }, limiteMs);
}

// Runs `acao` once on the first modal window of type T to show up within
// five seconds. Call it before the code that opens the window.
template <class T> void QuandoModalAparecer(std::function<void(T*)> acao)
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
