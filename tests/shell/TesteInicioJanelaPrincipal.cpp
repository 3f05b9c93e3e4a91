// The start of the desktop program's window: a data folder whose taxpayer
// table cannot be opened is reported at once, with the folder and the
// reason, and the program goes on; what waits for the window's first frame
// runs once, after it; Qt's own dialogs speak Portuguese.
#include "ApoioJanelas.h"
#include "DiretorioTeste.h"
#include "MensagensGravadas.h"
#include "shell/Configuracao.h"
#include "shell/janelas/TFoDialGc.h"
#include "shell/janelas/TFoPrincipal.h"
#include "shell/janelas/comum/AposPrimeiroQuadro.h"
#include "shell/janelas/comum/TraducaoQt.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWindow>
#include <QtTest>

class TesteInicioJanelaPrincipal : public QObject {
    Q_OBJECT
private slots:
    void pastaDeDados_data();
    void pastaDeDados();
    void trabalhoAposPrimeiroQuadro();
    void dialogosDoQtEmPortugues();
};

void TesteInicioJanelaPrincipal::pastaDeDados_data()
{
    QTest::addColumn<QString>("pasta");   // in the test's folder
    QTest::addColumn<QString>("motivo");  // "" when the table opens; "@" is the folder
    QTest::addColumn<bool>("comContribuinte");
    QTest::newRow("pasta que não existe") << "nao-existe"
                                          << "A pasta de dados @ não existe" << false;
    QTest::newRow("pasta sem o banco") << "vazia"
                                       << "A pasta de dados @ não tem o banco de dados ZELT2010.DB" << false;
    QTest::newRow("arquivo no lugar da pasta") << "arquivo"
                                               << "@ não é uma pasta" << false;
    QTest::newRow("pasta pronta") << "dados"
                                  << "" << true;
}

// The message comes first, then the introduction as always; the commands
// that need a registered taxpayer stay off.
void TesteInicioJanelaPrincipal::pastaDeDados()
{
    QFETCH(QString, pasta);
    QFETCH(QString, motivo);
    QFETCH(bool, comContribuinte);
    DiretorioTeste diretorio;
    if (comContribuinte)
        InsereLinha("CONTRIBU", {{"NR_CPF", "11144477735"}, {"NM_NOME", "ANA"}});
    QDir().mkpath(diretorio.caminho("vazia"));
    QFile arquivo(diretorio.caminho("arquivo"));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const QString caminho = pasta == u"dados" ? diretorio.dados() : diretorio.caminho(pasta);
    DefineDiretorioDados(caminho);

    MensagensGravadas mensagens;
    QStringList ordem;
    QuandoModalAparecer<TFoDialGc>([&](TFoDialGc* d) {
        ordem << QStringLiteral("introdução") + QString::number(mensagens.textos().size());
        d->accept();
    });
    TFoPrincipal janela;
    janela.Exibe();
    QTRY_COMPARE(ordem.size(), 1);
    if (motivo.isEmpty()) {
        QCOMPARE(mensagens.textos(), QStringList{});
    } else {
        QCOMPARE(mensagens.textos(),
                 QStringList{"Não foi possivel acessar tabela: 'CONTRIBU'. " +
                             QString(motivo).replace('@', QDir::toNativeSeparators(caminho)) + "."});
        QCOMPARE(mensagens.mostradas.first().tipo, TipoCaixa::Erro);
    }
    QCOMPARE(ordem, QStringList{QStringLiteral("introdução") + QString::number(mensagens.textos().size())});
    for (const char* comando : {"SbAbrirDeclaracao", "MiAbrir", "MiExcluir"})
        QCOMPARE(janela.Comando(comando)->isEnabled(), comContribuinte);
    QVERIFY(janela.Comando("MiNova")->isEnabled());
}

void TesteInicioJanelaPrincipal::trabalhoAposPrimeiroQuadro()
{
    QWidget janela;
    janela.show();
    int vezes = 0;
    bool exposta = false;
    AposPrimeiroQuadro(&janela, [&] {
        ++vezes;
        exposta = janela.windowHandle()->isExposed();
    });
    QCOMPARE(vezes, 0);
    QTRY_COMPARE(vezes, 1);
    QVERIFY(exposta);
    // Once only, also after whatever else the loop had to do.
    QVERIFY(EsperaOcioso());
    QCOMPARE(vezes, 1);

    // A window closed for good before its first frame takes its work along.
    int daOutra = 0;
    auto* efemera = new QWidget;
    efemera->show();
    AposPrimeiroQuadro(efemera, [&] { ++daOutra; });
    delete efemera;
    QVERIFY(EsperaOcioso());
    QCOMPARE(daOutra, 0);
}

// Qt's catalogue for Brazil is installed with the program's packages: its
// buttons and the folder chooser's own words are Portuguese.
void TesteInicioJanelaPrincipal::dialogosDoQtEmPortugues()
{
    QVERIFY(InstalaTraducaoQt());
    QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(botoes.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Cancelar"));
    QCOMPARE(botoes.button(QDialogButtonBox::Save)->text().remove('&'), QStringLiteral("Salvar"));
    QTemporaryDir pasta;
    QFileDialog dialogo(nullptr, QStringLiteral("Selecione a pasta"), pasta.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::Directory);
    const auto* arvore = dialogo.findChild<QTreeView*>("treeView");
    QVERIFY(arvore);
    QStringList colunas;
    for (int c = 0; c < arvore->model()->columnCount(); ++c)
        colunas << arvore->model()->headerData(c, Qt::Horizontal).toString();
    QVERIFY2(!colunas.contains("Name") && !colunas.contains("Date Modified"), qPrintable(colunas.join(", ")));
    QCOMPARE(colunas.value(0), QStringLiteral("Nome"));
}

QTEST_MAIN(TesteInicioJanelaPrincipal)
#include "TesteInicioJanelaPrincipal.moc"
