/*
 * Picks the installed file service if there is one. Otherwise it uses a function-local service of
 * platform dialogs, built on first use and kept for the program's life.
 */
#include "shell/janelas/comum/ServicoArquivos.h"

#include "shell/janelas/comum/ServicoArquivosJanela.h"

namespace {

ServicoArquivos* instalado = nullptr;

}  // namespace

ServicoArquivos& ServicoArquivos::atual()
{
    static ServicoArquivosJanela janela;
    return instalado ? *instalado : janela;
}

void ServicoArquivos::instala(ServicoArquivos* servico) { instalado = servico; }
