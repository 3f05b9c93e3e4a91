/*
 * Defines `copiar`, which writes a backup copy of each CPF given into a folder, the current
 * directory unless --destino names another.
 */
#include "lote/ArgumentosCpfs.h"
#include "lote/ComandoLote.h"
#include "records/CopiaSeguranca.h"
#include "records/ServicoMensagensLote.h"
#include "shell/Configuracao.h"

#include <QDir>

// Backup copies of taxpayers, one file per CPF, into a folder.
ComandoLote ComandoCopiar()
{
    return {"copiar", "copiar CPF... [--destino DIR]",
            "grava a cópia de segurança de cada CPF (padrão: no diretório atual)", true,
            [](const QStringList& args, ContextoLote& ctx) {
                // The current directory is read when the command runs, not when the command list
                // is built.
                const std::optional<ArgumentosCpfs> lidos = LeCpfsEDestino(args, QDir::currentPath());
                if (!lidos) {
                    ctx.erros << "uso: zelt2010-lote copiar CPF... [--destino DIR] (CPF com onze algarismos)\n";
                    return 2;
                }
                DefineDiretorioDados(ctx.diretorioDados);
                // The service is kept alive across GravaCopias, with standard error as its output.
                ServicoMensagensLote mensagens(ctx.erros);
                return GravaCopias(lidos->cpfs, lidos->destino) ? 0 : 1;
            }};
}
