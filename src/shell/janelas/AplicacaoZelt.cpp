#include "shell/janelas/AplicacaoZelt.h"

#include <QThread>

#include <new>

AplicacaoZelt::AplicacaoZelt(int& argc, char** argv) : QApplication(argc, argv) { }

bool AplicacaoZelt::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::bad_alloc&) {
        if (QThread::currentThread() == thread())
            emit recursosInsuficientes();
        TrataErroJanela(std::current_exception());
    } catch (...) {
        TrataErroJanela(std::current_exception());
    }
    return false;
}
