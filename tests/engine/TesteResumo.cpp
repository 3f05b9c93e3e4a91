// The consolidation window: which total lands in which value, and a
// taxpayer without items.
#include "ArquivosRoteirizados.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "engine/Bens.h"
#include "engine/janelas/TFoResumo.h"
#include "print/janelas/TFoDialImpr.h"
#include "store/Tabela.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {

const QString kCpf = QStringLiteral("11144477735");

// Runs the consolidation and returns the four values as shown, in the
// order tax due, tax paid, exempt, taxable.
QStringList valoresMostrados(const QString& cpf)
{
    QStringList r;
    QTimer::singleShot(0, [&r] {
        auto* janela = qobject_cast<TFoResumo*>(QApplication::activeModalWidget());
        if (!janela)
            return;
        for (const char* nome : {"LabImpDev", "LabImpPago", "LabIsento", "LabExclusivo"})
            r << janela->Valor(nome);
        janela->findChild<QPushButton*>("BtFechar")->click();
    });
    MostraConsolidacao(cpf);
    return r;
}

}  // namespace

class TesteResumo : public QObject {
    Q_OBJECT
private slots:
    void valores_data();
    void valores();
    void janelaPermanenteReaproveitada();
    void imprimirDesabilitaOBotaoEnquantoImprime();
    void imprimeEmArquivoPdf();
};

void TesteResumo::valores_data()
{
    QTest::addColumn<bool>("comItem");
    QTest::addColumn<QStringList>("esperados");
    QTest::newRow("sem itens") << false << QStringList{"0,00", "0,00", "0,00", "0,00"};
    // A house bought in 1985: tax due, tax paid, reductions exempt, the rest taxable.
    QTest::newRow("um imóvel") << true << QStringList{"4.826,52", "1.000,00", "67.823,15", "31.176,85"};
}

void TesteResumo::valores()
{
    QFETCH(bool, comItem);
    QFETCH(QStringList, esperados);
    DiretorioTeste dir;
    if (comItem)
        InsereImovel(kCpf, "01",
                     {{"DT_AQUIS", "10/03/1985"},
                      {"VR_ALIEN", 300000.00},
                      {"VR_PAGO", 200000.00},
                      {"VR_IMPOSTO", 1000.00}});
    QCOMPARE(valoresMostrados(kCpf), esperados);
}

// The window made at start-up serves every consolidation and stays.
void TesteResumo::janelaPermanenteReaproveitada()
{
    DiretorioTeste dir;
    QWidget principal;
    TFoResumo* janela = TFoResumo::CriaPermanente(&principal);
    QCOMPARE(FoResumo(), janela);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Consolidação dos resultados dos ganhos de capital - R$"));
    QCOMPARE(janela->findChild<QPlainTextEdit*>("MeTexto")->toPlainText(), TFoResumo::TextoExplicativo());
    QCOMPARE(valoresMostrados(kCpf).size(), 4);
    QCOMPARE(janela->Cpf(), kCpf);
    QCOMPARE(FoResumo(), janela);
}

// "&Imprimir" hands the CPF to the printing, with the button off meanwhile
// and on again afterwards, also when printing fails.
void TesteResumo::imprimirDesabilitaOBotaoEnquantoImprime()
{
    DiretorioTeste dir;
    TFoResumo janela;
    janela.Preenche(kCpf);
    auto* botao = janela.findChild<QPushButton*>("BtImprimir");
    QVERIFY(botao->isEnabled());
    QStringList impressos;
    bool habilitadoDurante = true;
    janela.imprime = [&](const QString& cpf) {
        impressos << cpf;
        habilitadoDurante = botao->isEnabled();
        if (impressos.size() == 2)
            throw std::runtime_error("falha simulada");
    };
    botao->click();
    QCOMPARE(impressos, QStringList{kCpf});
    QVERIFY(!habilitadoDurante);
    QVERIFY(botao->isEnabled());
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, janela.BtImprimirClick());
    QVERIFY(botao->isEnabled());
}

// Without a printer the page goes to a PDF file in the folder chosen, and
// the closing message says where.
void TesteResumo::imprimeEmArquivoPdf()
{
    DiretorioTeste dir;
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpf}, {"NM_NOME", "MARIA DA SILVA"}});
    MensagensGravadas mensagens;
    ArquivosRoteirizados arquivos;
    QTemporaryDir pasta;
    arquivos.pastas.enqueue(pasta.path());
    TFoDialImpr::EsqueceUltimaSaida();
    TFoResumo janela;
    janela.Preenche(kCpf);
    for (const char* destino : {"RbImpressora", "RbPdf", "RbVisualizar"})
        QVERIFY2(janela.findChild<QRadioButton*>(destino), destino);
    janela.findChild<QRadioButton*>("RbPdf")->setChecked(true);
    janela.findChild<QPushButton*>("BtImprimir")->click();
    QVERIFY(QFileInfo::exists(pasta.filePath(kCpf + "-CONSOLIDACAO.pdf")));
    QCOMPARE(mensagens.textos(),
             QStringList{"Fim de impressão. Os arquivos foram gravados na pasta " +
                         QDir::toNativeSeparators(pasta.path()) + "."});
    // The next window starts on the destination of this run.
    TFoResumo outra;
    outra.Preenche(kCpf);
    QVERIFY(outra.findChild<QRadioButton*>("RbPdf")->isChecked());
}

QTEST_MAIN(TesteResumo)
#include "TesteResumo.moc"
