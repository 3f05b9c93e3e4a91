// Every asset item of the reference taxpayers typed through the windows as
// a user types it: the taxpayer opened from the main window, each item
// created with the asset list's "Novo", its fields typed key by key, its
// lists and answers clicked, its pages changed through the tabs or the
// "F&ichas" menu, its months, breakdowns and cost rows typed into their
// grids, the editors' questions answered from the item's stored row. Each
// item is closed by another way in turn, the main window's commands among
// them. What the windows stored must export the reference export file byte
// for byte and verify as the reference says.
#include "ApoioExportacao.h"
#include "ApoioRegistros.h"
#include "Digitacao.h"
#include "DigitacaoItens.h"
#include "DiretorioTeste.h"
#include "ItensCaso.h"
#include "LeituraCasos.h"
#include "MensagensDigitador.h"
#include "ProgramaDigitado.h"
#include "RespostasDialogos.h"

#include "records/Exportacao.h"
#include "verify/VerificaPendencias.h"

#include <QApplication>
#include <QJsonArray>
#include <QtTest>

namespace {

const char* const kTipos[] = {"imóvel", "móvel", "participação"};

// Where the first real-estate sale with receipts comes among the items of
// all the case files, in the order they are typed.
int PrimeiroImovelComRecebimentos(const std::vector<std::string>& arquivos)
{
    int posicao = 0;
    for (const std::string& arquivo : arquivos)
        for (const ItemCaso& item : ItensDoCaso(LeCaso(QString::fromStdString(arquivo)).value("tables").toObject())) {
            if (item.tipo == 0 && item.temRecebimentos())
                return posicao;
            ++posicao;
        }
    return 0;
}

}  // namespace

class TesteDigitador : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void itensDigitados_data();
    void itensDigitados();
};

void TesteDigitador::initTestCase()
{
    // Leaving the program ends its main window, not the test.
    QApplication::setQuitOnLastWindowClosed(false);
}

// One row per taxpayer. The ways of closing go round over the items of all
// taxpayers; the round starts so that "&Sair", the usual way out of an
// editor, closes the first real-estate sale with receipts.
void TesteDigitador::itensDigitados_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("primeiraSaida");
    const std::vector<std::string> arquivos = ArquivosCasos();
    int saida = (kSaidas - PrimeiroImovelComRecebimentos(arquivos) % kSaidas) % kSaidas;
    for (const std::string& arquivo : arquivos) {
        const QString nome = QString::fromStdString(arquivo);
        QTest::newRow(arquivo.c_str()) << nome << saida;
        saida = (saida + int(ItensDoCaso(LeCaso(nome).value("tables").toObject()).size())) % kSaidas;
    }
}

void TesteDigitador::itensDigitados()
{
    QFETCH(QString, arquivo);
    QFETCH(int, primeiraSaida);
    const QJsonObject caso = LeCaso(arquivo);
    const QString cpf = caso.value("cpf").toString();
    const QJsonObject tabelas = caso.value("tables").toObject();
    const QList<ItemCaso> itens = ItensDoCaso(tabelas);

    DiretorioTeste dados;
    MensagensDigitador mensagens;
    RespostasDialogos respostas(cpf);
    CarregaTabelas({{"CONTRIBU", tabelas.value("CONTRIBU")}});
    ProgramaDigitado programa(cpf, respostas);

    QStringList problemas;
    for (int i = 0; i < itens.size(); ++i) {
        const ItemCaso& item = itens[i];
        const auto saida = Saida((primeiraSaida + i) % kSaidas);
        const QString nome = QStringLiteral("%1 %2 (%3)").arg(kTipos[item.tipo], item.numero, NomeSaida(saida));
        QVERIFY2(programa.AbreContribuinte(), qPrintable(nome + ": " + programa.falha));
        QWidget* editor = programa.NovoItem(item.tipo);
        QVERIFY2(editor, qPrintable(nome + ": " + programa.falha));

        mensagens.limpa();
        respostas.DefineItem(&item, nome);
        Digitacao digitacao(editor, nome);
        DigitaItem(digitacao, item, i % 2 == 1);
        const bool fechou = programa.FechaItem(editor, saida);
        respostas.DefineItem(nullptr);
        problemas << digitacao.falhas << respostas.falhas;
        for (const QString& aviso : mensagens.avisos())
            problemas << nome + QStringLiteral(": aviso \"") + aviso + u'"';
        respostas.falhas.clear();
        QVERIFY2(fechou, qPrintable(problemas.join(u'\n') + u'\n' + nome + ": " + programa.falha));
    }
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
    QVERIFY2(programa.AbreContribuinte() && programa.FechaContribuinte(), qPrintable(programa.falha));

    const QString pasta = dados.pasta("exportacao");
    QCOMPARE(ExportaContribuinte(cpf, pasta), SituacaoExportacao::Gravado);
    const QByteArray exportado = LeBytes(NomeArquivoExportacao(pasta, cpf));
    const QByteArray referencia = LeBytes(ArquivoCaso(cpf + "-ZELT-2010-2010-EXPORTA-TALU2011.DEC"));
    QVERIFY2(exportado == referencia, PrimeiraDiferenca(exportado, referencia).c_str());

    const QJsonObject esperado = caso.value("verification").toObject();
    QStringList linhas;
    for (const QJsonValue& l : esperado.value("lines").toArray())
        linhas << l.toString();
    const ResultadoVerificacao verificacao = VerificaPendencias(cpf, false);
    QCOMPARE(verificacao.linhas, linhas);
    QCOMPARE(int(verificacao.codigo), esperado.value("outcome").toInt());
    QCOMPARE(verificacao.erros, esperado.value("errors").toInt());
    QCOMPARE(verificacao.avisos, esperado.value("warnings").toInt());
}

QTEST_MAIN(TesteDigitador)
#include "TesteDigitador.moc"
