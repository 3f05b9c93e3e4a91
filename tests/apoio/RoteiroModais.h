#pragma once
// The modal windows of a widget test, answered in order: each step waits
// for a modal window of its type and acts on it. A step runs outside the
// poll, so it may open further modal windows that later steps answer; the
// window a step is acting on is left to it until it returns, however long
// it runs the event loop.
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

#include <functional>

class RoteiroModais : public QObject {
public:
    RoteiroModais()
    {
        connect(&relogio_, &QTimer::timeout, this, &RoteiroModais::verifica);
        relogio_.start(5);
    }

    template <class T> RoteiroModais& quando(std::function<void(T*)> acao)
    {
        passos_.enqueue({[](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                         [acao](QWidget* w) { acao(static_cast<T*>(w)); }});
        return *this;
    }

    // Steps not yet run.
    int pendentes() const { return int(passos_.size()) + (agendado_ ? 1 : 0); }

private:
    struct Passo {
        std::function<bool(QWidget*)> serve;
        std::function<void(QWidget*)> acao;
    };

    void verifica()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (agendado_ || !modal || emAcao_.contains(modal) || passos_.isEmpty() || !passos_.head().serve(modal))
            return;
        agendado_ = true;
        const Passo passo = passos_.dequeue();
        QPointer<QWidget> alvo = modal;
        QTimer::singleShot(0, this, [this, passo, alvo] {
            agendado_ = false;
            if (!alvo)
                return;
            emAcao_.append(alvo.data());
            passo.acao(alvo);
            emAcao_.removeOne(alvo.data());
        });
    }

    QTimer relogio_;
    QQueue<Passo> passos_;
    bool agendado_ = false;
    // The windows of the steps running now, a step's inside another's.
    QList<QWidget*> emAcao_;
};
