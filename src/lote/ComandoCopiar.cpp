#include "lote/ComandoLote.h"
#include "records/CopiaSeguranca.h"
#include "records/ServicoMensagensLote.h"
#include "shell/Configuracao.h"

#include <QDir>
#include <QRegularExpression>

// Backup copies of taxpayers, one file per CPF, into a folder.
ComandoLote ComandoCopiar()
{
    return {"copiar", "copiar CPF... [--destino DIR]",
            "grava a cópia de segurança de cada CPF (padrão: no diretório atual)", true,
            [](const QStringList& args, ContextoLote& ctx) {
                static const QRegularExpression onzeDigitos(QStringLiteral("^[0-9]{11}$"));
                QStringList cpfs;
                QString destino = QDir::currentPath();
                bool valido = true;
                for (qsizetype i = 0; i < args.size() && valido; ++i) {
                    if (args[i] == u"--destino" && i + 1 < args.size())
                        destino = args[++i];
                    else if (onzeDigitos.match(args[i]).hasMatch())
                        cpfs << args[i];
                    else
                        valido = false;
                }
                if (!valido || cpfs.isEmpty()) {
                    ctx.erros << "uso: zelt2010-lote copiar CPF... [--destino DIR] (CPF com onze algarismos)\n";
                    return 2;
                }
                DefineDiretorioDados(ctx.diretorioDados);
                ServicoMensagensLote mensagens(ctx.erros);
                return GravaCopias(cpfs, destino) ? 0 : 1;
            }};
}
