/*
 * Shows the error box first, then throws it as ErroRegistro.
 */
#include "records/ErroRegistro.h"

#include "shell/ServicoMensagens.h"

void FalhaRegistro(const QString& texto)
{
    MostraErro(texto);
    throw ErroRegistro(texto);
}
