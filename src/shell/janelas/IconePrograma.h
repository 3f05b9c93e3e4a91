#pragma once
// The program's icon for its windows: the emblem at the usual icon sizes,
// taken from the program's resources, where the build put it drawn (see
// Emblema.h and GeraIcones.cpp), so that no drawing is done at start-up.
#include <QIcon>

QIcon IconePrograma();
