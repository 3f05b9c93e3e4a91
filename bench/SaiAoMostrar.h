#pragma once
// For the start-up timings: ends the process at once, status 0, when the
// first top-level widget window of the given class is on screen (its
// first expose), so that what is timed is the way up to a mapped window.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

class SaiAoMostrar : public QObject {
public:
    explicit SaiAoMostrar(const char* classe) : classe_(classe) { }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Expose && objeto->isWindowType()) {
            auto* janela = static_cast<QWindow*>(objeto);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == janela && w->inherits(classe_) && janela->isExposed()) {
                    std::fflush(nullptr);
                    _exit(0);
                }
        }
        return false;
    }

private:
    const char* classe_;
};
