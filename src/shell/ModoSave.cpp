/*
 * Ignores the CPF, writes a notice to stderr and returns exit status 3.
 */
#include "shell/ModoSave.h"

#include <cstdio>

int ExportaSemJanelas(const QString& cpf)
{
    Q_UNUSED(cpf);
    std::fprintf(stderr, "%s\n", "Exportação ainda não disponível");
    return 3;
}
