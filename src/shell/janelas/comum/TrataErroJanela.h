#pragma once
// Where a failure of a window's action ends up: the event loop's handler
// (AplicacaoZelt::notify) and every window that must know an action failed
// (a close that did not happen) hand it to TrataErroJanela, the one place
// that tells the user.
#include <exception>
#include <functional>

inline constexpr const char* kTextoRecursosInsuficientes =
    "Os recursos do sistema são insuficientes para concluir esta operação. "
    "Sua declaração foi fechada e você poderá reabri-la.";

// Shows what a caught failure says: nothing for a silent abort or an empty
// text, an error box with the text otherwise, the resources box when memory
// ran out. Outside the GUI thread it only writes a warning.
void TrataErroJanela(std::exception_ptr erro);

// What runs in the GUI thread when memory ran out, before the user is told:
// the application object closes the open taxpayer there, as the message
// says. An empty action clears it.
void DefineAoFaltarMemoria(std::function<void()> acao);

// Runs a window's action so that no failure leaves the event handler or
// slot that runs it: a failure goes to TrataErroJanela and the answer is
// false (also for a silent abort, which shows nothing).
template <typename Acao> bool ExecutaNaJanela(Acao&& acao)
{
    try {
        acao();
        return true;
    } catch (...) {
        TrataErroJanela(std::current_exception());
        return false;
    }
}
