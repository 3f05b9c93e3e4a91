// Shows the movable-goods or the share-participation editor over a sample
// item, for a look (not run by the tests): "movel" or "participacao", then
// the tab to open ("0".."3"); or "planilha", the average-cost spreadsheet
// of the participation's ordinary shares, with a PDF file name after it to
// write its printed page there instead.
#include "DadosTeste.h"
#include "DiretorioTeste.h"
#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TFoGanbmove.h"
#include "editors/janelas/TFoGanparti.h"
#include "editors/janelas/TFoPlanilhaCustoMedio.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "shell/Convencoes.h"
#include "shell/janelas/comum/ServicoMensagensJanela.h"

#include <QApplication>
#include <QTimer>

// Seeds one taxpayer with a movable item and a participation item, then acts on argv[1].
// "planilha" with a file name writes the spreadsheet as a PDF and exits 0 or 1. "planilha" alone
// shows the spreadsheet. Any other value opens the asset list with the movable editor for "movel"
// and the participation editor otherwise.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelt 2010"));
    FixaConvencoes();
    // The window message service is installed before any editor can show a box.
    ServicoMensagensJanela mensagens;
    ServicoMensagens::instala(&mensagens);
    // Kept alive until main returns, covering every insert and window below.
    DiretorioTeste dados;
    const QString cpf = QStringLiteral("11144477735");
    InsereLinha("CONTRIBU", {{"NR_CPF", cpf}, {"NM_NOME", "MARIA DA SILVA"}});
    InsereMovel(cpf, "01",
                {{"NM_ADQUIR", "JOSE CARLOS DE SOUZA"},
                 {"NR_ADQUIR", "52998224725"},
                 {"TX_BEM", "Automóvel sedã, ano 2007"},
                 {"TX_OPER", "Venda"},
                 {"DT_AQUIS", "10/05/2007"},
                 {"DT_ALIEN", "15/03/2010"},
                 {"VR_ALIEN", 52000.00},
                 {"VR_PAGO", 38000.00},
                 {"IN_PRAZO", "S"},
                 {"IN_BAIXO", "S"}});
    InsereParticipacao(cpf, "01",
                       {{"NM_ADQUIR", "JOSE CARLOS DE SOUZA"},
                        {"NR_ADQUIR", "52998224725"},
                        {"NM_SOC", "INDÚSTRIAS REUNIDAS DO VALE S.A."},
                        {"NR_SOC", "11222333000181"},
                        {"NM_CIDADE", "Belo Horizonte"},
                        {"SG_UF", "MG"},
                        {"DT_ALIEN", "15/03/2010"},
                        {"VR_ALIEN", 100000.00},
                        {"IN_PRAZO", "N"},
                        {"IN_ESPECIE", "A"},
                        {"IN_BAIXO", "S"},
                        {"VR_IMP_RENDA_FONTE", 5.00}});
    // Two share kinds for item 01: kind 1 with 1000 at 35.5, and kind 2 with 500 at 40.25.
    for (const auto& [especie, qt, custo] : {std::tuple{1, 1000, 35.5}, std::tuple{2, 500, 40.25}})
        InsereLinha(
            "GC_QUOTA",
            {{"NR_CPF", cpf}, {"NR_ITEM", "01"}, {"CD_ESPECIE", especie}, {"QT_ALIEN", qt}, {"VR_PONDER", custo}});
    // Four receipts of 13000.00, for months "03" to "06" (zero-padded by %02d).
    for (int mes = 3; mes <= 6; ++mes)
        InsereReceita(cpf, "2", "01", QString::asprintf("%02d", mes), {{"VR_RECEB", 13000.00}});

    // Spreadsheet movements of share kind 2. A nonzero saida makes the row an exit; otherwise it
    // is an entry with a quantity and a cost.
    const struct {
        const char* historico;
        const char* data;
        int entrada;
        double custo;
        int saida;
    } movimentos[] = {
        {"1", "31/12/2009", 1000, 10000.00, 0},     {"2", "15/03/2010", 500, 8000.00, 0},
        {"2", "02/04/2010", 125000, 1587500.00, 0}, {"3", "20/06/2010", 0, 0, 600},
        {"3", "30/11/2010", 0, 0, 120000},
    };
    for (const auto& m : movimentos) {
        QVariantMap linha{{"NR_CPF", cpf},
                          {"NR_ITEM", "01"},
                          {"CD_ESPECIE", 2},
                          {"CD_HISTORICO", m.historico},
                          {"DT_AQUIS", m.data}};
        // Each row stores only one side. For example, the 20/06/2010 row stores 600 out, and the
        // 02/04/2010 row stores 125000 in at 1587500.00.
        if (m.saida)
            linha.insert("VR_SAIDA_QUANT", m.saida);
        else {
            linha.insert("VR_ENTRADA_QUANT", m.entrada);
            linha.insert("VR_ENTRADA_CUSTO", m.custo);
        }
        InsereLinha("GC_PLANI", linha);
    }

    const QString tipo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("movel");
    if (tipo == QLatin1String("planilha") && argc > 2) {
        TFoPlanilhaCustoMedio planilha(cpf, "01", 2, QStringLiteral("INDÚSTRIAS REUNIDAS DO VALE S.A."));
        // Abre and GravaPdf are chained with &&, so a failed Abre skips the PDF and exits 1.
        return planilha.Abre() &&
                GravaPdf(QString::fromLocal8Bit(argv[2]), "ZELT2010", planilha.Impressao(), QPageLayout::Landscape)
            ? 0
            : 1;
    }
    if (tipo == QLatin1String("planilha")) {
        // Deferred until the event loop runs; quit follows once AbrePlanilhaCustoMedio returns.
        QTimer::singleShot(0, [cpf] {
            AbrePlanilhaCustoMedio(cpf, "01", 2, QStringLiteral("INDÚSTRIAS REUNIDAS DO VALE S.A."));
            QApplication::quit();
        });
        return QApplication::exec();
    }
    // A tab argument that is not a number becomes 0 through toInt.
    const int aba = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    TFoAbGanho lista(cpf);
    lista.AbreTabelas();
    const bool movel = tipo == QLatin1String("movel");
    if (movel)
        AbreEditorBemMovel("01", cpf, &lista);
    else
        AbreEditorParticipacao("01", cpf, &lista);
    auto* editor = lista.findChild<TFoEditorBem*>();
    // Delayed 300 ms with the editor as context, so the call is dropped if the editor is destroyed
    // first.
    QTimer::singleShot(300, editor, [editor, aba] { editor->Navegacao().MudaAba(aba); });
    return QApplication::exec();
}
