#pragma once
// A failure of the data store: missing database or table, unknown schema
// version, a table locked by another process (the text then contains
// "busy"), a required field left empty, a duplicate key, a failed write.
// The table helpers turn it into the coded messages 94 and 95.
#include "shell/Erros.h"

class ErroBanco : public ErroZelt {
public:
    using ErroZelt::ErroZelt;
};
