/*
 * Catches every exception that escapes an event's delivery and hands it to TrataErroJanela. It
 * also routes a memory shortage to the recursosInsuficientes signal.
 */
#include "shell/janelas/AplicacaoZelt.h"

AplicacaoZelt::AplicacaoZelt(int& argc, char** argv) : QApplication(argc, argv)
{
    DefineAoFaltarMemoria([this] { emit recursosInsuficientes(); });
}

// The handler captures this, so it is cleared before the object goes away.
AplicacaoZelt::~AplicacaoZelt() { DefineAoFaltarMemoria({}); }

bool AplicacaoZelt::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        TrataErroJanela(std::current_exception());
    }
    // An event whose delivery failed is reported as not handled.
    return false;
}
