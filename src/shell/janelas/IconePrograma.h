#pragma once
// The program's icon for its windows: the emblem at the usual icon sizes,
// taken from the program's resources, where the build put it drawn (see
// Emblema.h and GeraIcones.cpp), so that no drawing is done at start-up.
#include <QIcon>

#include <functional>

class QWidget;

QIcon IconePrograma();

// Shows `janela`, a top-level window not yet made on screen, by calling
// `exibe`, with the application's icon as its own. A window being made
// takes the application's icon and then its own, and each time the window
// system is handed every size of it (some 100 kB, copied twice on the way);
// made while the application has none, the window hands it over once. The
// application has its icon back on return.
void ExibeComIconeDoPrograma(QWidget* janela, const std::function<void()>& exibe);
