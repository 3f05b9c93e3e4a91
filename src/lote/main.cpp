// zelt2010-lote: the program's batch jobs on the command line.
#include "lote/ComandoLote.h"
#include "shell/Configuracao.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// Prints the usage, then one line per command, with each usage padded to the longest plus two
// blanks. For example, with usages of 9 and 58 characters, every usage is padded to 60.
void mostraAjuda(QTextStream& out)
{
    out << "Uso: zelt2010-lote [--dados DIR] COMANDO [ARGUMENTOS]\n\n"
        << "Executa as tarefas do Zelt 2010 sem janelas.\n"
        << "Sem --dados, o diretório de dados é o indicado em ZELT2010.INI.\n\n"
        << "Comandos:\n";
    qsizetype largura = 0;
    for (const auto& c : ComandosLote())
        largura = std::max(largura, c.uso.size());
    for (const auto& c : ComandosLote())
        out << "  " << c.uso.leftJustified(largura + 2) << c.descricao << "\n";
}

// The command the line names, the options before it skipped; null when
// there is none.
const ComandoLote* ComandoPedido(int argc, char** argv)
{
    // Runs on raw argv before any application object exists, because the command chosen decides
    // which application to make. --dados skips its value; the first other argument, even an
    // unknown option, decides.
    for (int i = 1; i < argc; ++i) {
        const QLatin1StringView argumento(argv[i]);
        if (argumento == QLatin1StringView("--dados")) {
            ++i;
            continue;
        }
        for (const auto& c : ComandosLote())
            if (c.nome == argumento)
                return &c;
        // Any other first argument, such as --help or an unknown name, gives null and so a plain
        // QCoreApplication.
        return nullptr;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const ComandoLote* pedido = ComandoPedido(argc, argv);
    std::unique_ptr<QCoreApplication> aplicacao;
    if (pedido && pedido->criaAplicacao)
        aplicacao = pedido->criaAplicacao(argc, argv);
    else
        aplicacao = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *aplicacao;
    // Keeps C-library number handling on the dot decimal point, whatever locale the application
    // set.
    std::setlocale(LC_NUMERIC, "C");
    QTextStream saida(stdout);
    QTextStream erros(stderr);

    QStringList args = app.arguments().mid(1);
    QString dados;
    bool dadosDados = false;
    // Options are read only before the command name. --help or --ajuda prints help and exits 0;
    // --dados takes the next argument. Anything else starting with "--", including a --dados with
    // no value, stops with status 2.
    while (!args.isEmpty() && args.first().startsWith("--")) {
        const QString op = args.takeFirst();
        if (op == "--help" || op == "--ajuda") {
            mostraAjuda(saida);
            return 0;
        }
        if (op == "--dados" && !args.isEmpty()) {
            dados = args.takeFirst();
            dadosDados = true;
            continue;
        }
        erros << "Opção desconhecida: " << op << "\n";
        return 2;
    }
    // No command given: the help goes to standard error with status 2.
    if (args.isEmpty()) {
        mostraAjuda(erros);
        return 2;
    }

    const QString nome = args.takeFirst();
    for (const auto& c : ComandosLote()) {
        if (c.nome != nome)
            continue;
        // Only commands that need data read the INI, and only without --dados. criar-dados
        // therefore runs with an empty directory.
        if (c.precisaDados && !dadosDados) {
            QString erro;
            if (!InicializaConfiguracao(&erro)) {
                erros << erro << "\n";
                return 1;
            }
            dados = DiretorioDados();
        }
        // Progress lines are shown only when standard error is a terminal.
        ContextoLote ctx{dados, saida, erros, isatty(STDERR_FILENO) == 1};
        return c.executa(args, ctx);
    }
    erros << "Comando desconhecido: " << nome << "\n";
    mostraAjuda(erros);
    return 2;
}
