/*
 * Defines `criar-dados`, which makes a ready-to-use data directory at the path given. It needs
 * neither the INI nor --dados, because precisaDados is false.
 */
#include "lote/ComandoLote.h"

#include "shell/Erros.h"
#include "store/BancoDados.h"
#include "store/CriacaoDados.h"

ComandoLote ComandoCriarDados()
{
    return {"criar-dados", "criar-dados DIR", "cria um diretório de dados pronto para uso", false,
            [](const QStringList& args, ContextoLote& ctx) {
                if (args.size() != 1) {
                    ctx.erros << "uso: zelt2010-lote criar-dados DIR\n";
                    return 2;
                }
                try {
                    // A failure arrives as ErroZelt; its text goes to standard error with status
                    // 1.
                    CriaDiretorioDados(args.first());
                } catch (const ErroZelt& e) {
                    ctx.erros << e.texto() << "\n";
                    return 1;
                }
                ctx.saida << "Banco de dados criado: " << BancoDados::caminhoBanco(args.first()) << "\n";
                return 0;
            }};
}
