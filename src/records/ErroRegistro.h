#pragma once
// A failure of a record file whose text the user has already seen: the
// operation that owns the file catches it and shows nothing more.
#include "shell/Erros.h"

class ErroRegistro : public ErroZelt {
public:
    using ErroZelt::ErroZelt;
};

// Shows the text in an error box and fails with it.
[[noreturn]] void FalhaRegistro(const QString& texto);
