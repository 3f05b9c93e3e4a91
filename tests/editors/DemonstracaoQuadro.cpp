// Shows the demonstration form over a sample real-estate sale, for a look
// at the editor framework (not run by the tests). With a number, that tab
// is opened first; with a dialog's name ("reducao", "anual", "mensal",
// "aviso", "aplicacao", "pequeno", "outro"), that dialog over the form;
// with "calculadora", the calculator after a few sums.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "FormularioDemonstracao.h"
#include "editors/EstadoItemImovel.h"
#include "editors/janelas/TFoAplicMP252.h"
#include "editors/janelas/TFoCalcula.h"
#include "editors/janelas/TFoDatalien.h"
#include "editors/janelas/TFoDialcoef.h"
#include "editors/janelas/TFoDialred.h"
#include "editors/janelas/TFoDialreforma.h"
#include "editors/janelas/TFoLimimov.h"
#include "editors/janelas/TFoLimqual.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "shell/Convencoes.h"
#include "shell/janelas/comum/ServicoMensagensJanela.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelt 2010"));
    FixaConvencoes();
    ServicoMensagensJanela mensagens;
    // Installed for the whole run and removed after app.exec returns, while `mensagens` is still
    // alive.
    ServicoMensagens::instala(&mensagens);
    DiretorioTeste dados;
    // A single instalment sale, item 01, with the improvement and reinvestment answers stored as
    // "N".
    InsereImovel(kCpfTeste, "01",
                 {{"NM_ADQUIR", "MARIA APARECIDA DOS SANTOS"},
                  {"NR_ADQUIR", "52998224725"},
                  {"TX_BEM", "Apartamento 101 do Edifício Solar das Acácias"},
                  {"NM_LOGRA", "Rua das Flores, 120"},
                  {"NR_CEP", "30110000"},
                  {"SG_UF", "MG"},
                  {"TX_OPER", "Venda"},
                  {"DT_AQUIS", "10/03/1985"},
                  {"DT_ALIEN", "15/05/2010"},
                  {"VR_ALIEN", 450000.00},
                  {"VR_PAGO", 120000.00},
                  {"IN_PRAZO", "S"},
                  {"IN_REFORMA", "N"},
                  {"IN_MP252", "N"}});
    // Two yearly rows whose total, 100000 + 20000 = 120000, is the same amount passed to
    // DesdobraCustoAnual for the "anual" request.
    for (const auto& [ano, valor] : {std::pair{"1985", 100000.00}, std::pair{"1990", 20000.00}})
        InsereLinha("GC_REDUC", {{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"NR_ANO", ano}, {"VR_PARCELA", valor}});
    // Monthly receipts for May to December, each 40000 + mes × 1000, so from 45000.00 to 52000.00.
    for (int mes = 5; mes <= 12; ++mes)
        InsereReceita(kCpfTeste, "1", "01", QString::asprintf("%02d", mes), {{"VR_RECEB", 40000.00 + mes * 1000}});

    FormularioDemonstracao form;
    form.Carrega(kCpfTeste, "01");
    // The fixed 1040×640 size is shrunk to the primary screen's available size when the screen is
    // smaller.
    form.resize(QSize(1040, 640).boundedTo(QGuiApplication::primaryScreen()->availableSize()));
    form.show();
    const QString pedido = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool numero = false;
    // A missing argument or a dialog name fails toInt, so only a numeric argument changes the tab.
    const int aba = pedido.toInt(&numero);
    if (numero)
        form.Navegacao().MudaAba(aba);
    // These references, the form and `pedido` are captured by reference in the lambda. They stay
    // valid because main does not return before app.exec ends.
    EstadoItemImovel& estado = form.Estado();
    TTabela& imove = estado.TabelaItem();
    // Runs once, 500 ms after the event loop starts, so the form is already showing when the
    // dialog opens. An unknown request opens nothing.
    QTimer::singleShot(500, &form, [&] {
        if (pedido == "reducao")
            PerguntaReducao(imove, &form);
        else if (pedido == "anual")
            DesdobraCustoAnual(estado.Tabela("TbGc_reduc"), 120000.00, &form);
        else if (pedido == "mensal")
            DesdobraCustoMensal(estado.Tabela("TbGc_reforma"), &form);
        else if (pedido == "aviso")
            AvisoAlienacaoAnterior(true, QDate(2008, 7, 1), &form);
        else if (pedido == "aplicacao")
            PerguntaAplicacao(estado, &form);
        else if (pedido == "pequeno")
            PerguntaPequenoValor(imove, 1, 5, &form);
        else if (pedido == "outro")
            PerguntaOutroImovel(imove, &form);
        else if (pedido == "calculadora") {
            // Each character is sent to the shared calculator as one key, so it opens already
            // holding the outcome of these keys.
            for (const QChar tecla : QStringLiteral("1250,5M+*3=/4=-1000=M-"))
                Calculadora().Tecla(tecla);
            AbreCalculadora(&form);
        }
    });
    // The event loop's exit code becomes the program's.
    const int resultado = app.exec();
    ServicoMensagens::instala(nullptr);
    return resultado;
}
