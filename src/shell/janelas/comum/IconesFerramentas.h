#pragma once
// The tool bar's pictures as icons, taken from the program's resources,
// where the build put them drawn (see DesenhosFerramentas.h).
#include "shell/janelas/comum/DesenhosFerramentas.h"

#include <QIcon>

QIcon IconeFerramenta(Icone icone);
