#include "lote/ArgumentosCpfs.h"
#include "lote/ComandoLote.h"
#include "print/GravacaoPdf.h"
#include "print/TImpressao.h"
#include "records/ServicoMensagensLote.h"
#include "shell/Configuracao.h"
#include "store/Contribuintes.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>

#include <optional>

namespace {

const char* const kUso = "uso: zelt2010-lote imprimir CPF... [--darf] [--itens N,...] [--meses M,...] --pdf DIR\n"
                         "  N: número do item (01 a 99) em todos os tipos, ou com I, M ou P antes\n"
                         "     (imóvel, móvel, participação): I01,M02; M: mês de recebimento, 1 a 12\n";

struct ArgumentosImpressao {
    QStringList cpfs;
    SelecaoImpressao selecao;
    QString pasta;
};

// "03", or "M3": the item's number in every kind or in the one its letter names.
bool LeItens(const QString& lista, SelecaoImpressao& selecao)
{
    static const QRegularExpression item(QStringLiteral("^([IMPimp]?)([0-9]{1,2})$"));
    for (int tipo = 1; tipo <= 3; ++tipo)
        selecao.itens[tipo] = QStringList{};
    for (const QString& parte : lista.split(u',')) {
        const QRegularExpressionMatch m = item.match(parte.trimmed());
        const int numero = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (numero < 1 || numero > 99)
            return false;
        const QString nr = QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
        const QString letra = m.captured(1).toUpper();
        for (int tipo = 1; tipo <= 3; ++tipo)
            if (letra.isEmpty() || letra == QStringLiteral("IMP").at(tipo - 1))
                *selecao.itens[tipo] << nr;
    }
    // Items chosen one by one, as in the dialog's "Um ou mais": no
    // consolidation page.
    selecao.consolidacao = false;
    return true;
}

bool LeMeses(const QString& lista, SelecaoImpressao& selecao)
{
    for (const QString& parte : lista.split(u',')) {
        bool ok = false;
        const int mes = parte.trimmed().toInt(&ok);
        if (!ok || mes < 1 || mes > 12)
            return false;
        selecao.meses << mes;
    }
    return true;
}

std::optional<ArgumentosImpressao> LeArgumentos(const QStringList& args)
{
    ArgumentosImpressao lidos;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool temValor = i + 1 < args.size();
        if (a == u"--darf")
            lidos.selecao.darf = true;
        else if (a == u"--itens" && temValor && LeItens(args[i + 1], lidos.selecao))
            ++i;
        else if (a == u"--meses" && temValor && LeMeses(args[i + 1], lidos.selecao))
            ++i;
        else if (a == u"--pdf" && temValor)
            lidos.pasta = args[++i];
        else if (EhCpfDoLote(a))
            lidos.cpfs << a;
        else
            return std::nullopt;
    }
    if (lidos.cpfs.isEmpty() || lidos.pasta.isEmpty() || (!lidos.selecao.meses.isEmpty() && !lidos.selecao.darf))
        return std::nullopt;
    return lidos;
}

}  // namespace

// The statements (with the consolidation page) or the DARF slips of each
// taxpayer as PDF files, the same pages the print dialog prints: each file
// written is named on standard output. A taxpayer with nothing to print
// gets no file and a note on standard error. The status is 0 only when
// every file due was written.
ComandoLote ComandoImprimir()
{
    ComandoLote comando = UsoImprimir();
    comando.executa = [](const QStringList& args, ContextoLote& ctx) {
        const std::optional<ArgumentosImpressao> lidos = LeArgumentos(args);
        if (!lidos) {
            ctx.erros << kUso;
            return 2;
        }
        if (!QDir().mkpath(lidos->pasta)) {
            ctx.erros << "Não foi possível criar a pasta " << lidos->pasta << "\n";
            return 1;
        }
        DefineDiretorioDados(ctx.diretorioDados);
        ServicoMensagensLote mensagens(ctx.erros);
        DestinoPdf destino(lidos->pasta);
        bool todos = true;
        int contribuinte = 0;
        for (const QString& cpf : lidos->cpfs) {
            // Each file's line goes out as soon as the file is in place; on a
            // terminal, a line of progress before each taxpayer.
            ++contribuinte;
            if (ctx.errosNoTerminal && lidos->cpfs.size() > 1)
                ctx.erros << "Contribuinte " << contribuinte << " de " << lidos->cpfs.size() << ": " << cpf << "\n"
                          << Qt::flush;
            if (!ContribuinteCadastrado(cpf)) {
                ctx.erros << "Contribuinte " << cpf << " não encontrado: nada foi gravado\n";
                todos = false;
                continue;
            }
            const qsizetype antes = destino.Gravados().size();
            const ResultadoImpressao r = TImpressao(destino, lidos->selecao).Executa({cpf});
            for (qsizetype i = antes; i < destino.Gravados().size(); ++i)
                ctx.saida << destino.Gravados()[i] << "\n";
            ctx.saida.flush();
            if (r.falhou) {
                if (!r.erro.isEmpty())
                    ctx.erros << r.erro << "\n";
                todos = false;
            } else if (!r.impresso) {
                ctx.erros << cpf << ": " << MensagemFimImpressao(r, lidos->selecao.darf) << "\n";
            }
        }
        return todos ? 0 : 1;
    };
    comando.criaAplicacao = [](int& argc, char** argv) -> std::unique_ptr<QCoreApplication> {
        // Pages are drawn with fonts but never shown: no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    };
    return comando;
}
