/*
 * Returns the installed file service, or else a dialog-based one built on first use and kept for
 * the run.
 */
#include "shell/ServicoArquivos.h"

#include "shell/ServicoArquivosJanela.h"

namespace {

ServicoArquivos* instalado = nullptr;

} // namespace

ServicoArquivos& ServicoArquivos::atual()
{
    static ServicoArquivosJanela janela;
    return instalado ? *instalado : janela;
}

void ServicoArquivos::instala(ServicoArquivos* servico)
{
    instalado = servico;
}
