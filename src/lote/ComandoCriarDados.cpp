#include "lote/ComandoLote.h"

#include <QDir>

// Placeholder until the tables exist: prepares an empty data directory.
ComandoLote ComandoCriarDados()
{
    return {"criar-dados", "criar-dados DIR", "cria um diretório de dados pronto para uso", false,
            [](const QStringList& args, ContextoLote& ctx) {
                if (args.size() != 1) {
                    ctx.erros << "uso: zelt2010-lote criar-dados DIR\n";
                    return 2;
                }
                if (!QDir().mkpath(args.first())) {
                    ctx.erros << "Não foi possível criar o diretório " << args.first() << "\n";
                    return 1;
                }
                return 0;
            }};
}
