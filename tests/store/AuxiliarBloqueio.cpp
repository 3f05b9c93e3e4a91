// A second process for the lock tests: opens one table of a data directory
// and says how it went; with "segura" it keeps the table open until its
// standard input closes.
//   auxiliar_bloqueio DIR TABELA exclusiva|compartilhada [segura]
#include "shell/Erros.h"
#include "store/Tabela.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    TTabela t;
    t.defineDiretorio(args[1]);
    t.defineNomeTabela(args[2]);
    t.defineExclusiva(args[3] == "exclusiva");
    try {
        t.abre();
    } catch (const ErroZelt& e) {
        std::printf("%s\n", e.what());
        return 3;
    }
    std::printf("aberta\n");
    std::fflush(stdout);
    if (args.size() > 4 && args[4] == "segura")
        while (std::getchar() != EOF) { }
    return 0;
}
