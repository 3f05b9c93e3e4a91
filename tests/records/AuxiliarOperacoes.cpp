// A second process for the fault and concurrency tests: repeats one
// operation on a data directory until it is killed, saying "pronto" on
// standard output once the first operation begins.
//   auxiliar_operacoes DADOS restaura ARQUIVO...   restores each file in turn, replacing
//   auxiliar_operacoes DADOS exclui CPF ARQUIVO     deletes the taxpayer, restores the file, again
//   auxiliar_operacoes DADOS copia CPF PASTA        the taxpayer's backup into the folder
//   auxiliar_operacoes DADOS exporta CPF PASTA      the taxpayer's export into the folder
#include "records/CopiaSeguranca.h"
#include "records/Exportacao.h"
#include "records/Restauracao.h"
#include "shell/Configuracao.h"
#include "shell/ServicoMensagens.h"
#include "store/Contribuintes.h"

#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <functional>

namespace {

// Replaces without asking; any other box ends the process with its text.
class MensagensAuxiliar : public ServicoMensagens {
public:
    int mostra(const PedidoMensagem& p) override
    {
        if (p.texto.startsWith(QStringLiteral("Já existe o CPF")))
            return BotaoSim;
        if (p.tipo == TipoCaixa::Informacao)
            return BotaoOk;
        std::fprintf(stderr, "%s\n", qUtf8Printable(p.texto));
        std::exit(3);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    MensagensAuxiliar mensagens;
    ServicoMensagens::instala(&mensagens);
    DefineDiretorioDados(args[1]);
    const QString operacao = args[2];
    const QStringList resto = args.mid(3);

    std::function<void(int)> uma;
    if (operacao == u"restaura")
        uma = [&](int i) { RestauraArquivo(resto[i % resto.size()]); };
    else if (operacao == u"exclui" && resto.size() == 2)
        uma = [&](int) {
            ExcluiDadosContribuinte(resto[0]);
            RestauraArquivo(resto[1]);
        };
    else if (operacao == u"copia" && resto.size() == 2)
        uma = [&](int) { GravaCopiaSeguranca(resto[0], resto[1]); };
    else if (operacao == u"exporta" && resto.size() == 2)
        uma = [&](int) { GravaExportacao(resto[0], resto[1], 0, 0); };
    else
        return 2;

    std::printf("pronto\n");
    std::fflush(stdout);
    for (int i = 0;; ++i)
        uma(i);
}
