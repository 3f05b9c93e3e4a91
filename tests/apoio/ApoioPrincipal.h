#pragma once
// The program's main window shown as the program shows it, its
// introduction accepted (for the programs that link zelt_gui).
#include "RoteiroModais.h"

#include "shell/janelas/TFoDialGc.h"
#include "shell/janelas/TFoPrincipal.h"

#include <QtTest>

// Shows `janela` maximised and accepts the introduction it opens; false
// when the window was not exposed or the introduction did not come.
inline bool ExibePrincipal(TFoPrincipal* janela)
{
    RoteiroModais roteiro;
    roteiro.quando<TFoDialGc>([](TFoDialGc* d) { d->accept(); });
    janela->Exibe();
    return QTest::qWaitForWindowExposed(janela) && QTest::qWaitFor([&roteiro] { return roteiro.pendentes() == 0; });
}
