// Help contexts of controls and the help viewer's pages.
#include "shell/Configuracao.h"
#include "shell/ContextoAjuda.h"
#include "shell/JanelaAjuda.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

class TesteAjuda : public QObject {
    Q_OBJECT
private slots:
    void contextoSobePelosPais_data();
    void contextoSobePelosPais();
    void contextoDeNenhumControle();
    void contextosDoProgramaTemPagina_data();
    void contextosDoProgramaTemPagina();
    void contextoDesconhecidoMostraConteudo_data();
    void contextoDesconhecidoMostraConteudo();
    void janelaAbreNoContexto();
    void linksDasPaginasExistem();
};

void TesteAjuda::contextoSobePelosPais_data()
{
    QTest::addColumn<int>("daJanela");
    QTest::addColumn<int>("doPainel");
    QTest::addColumn<int>("doCampo");
    QTest::addColumn<int>("esperado");
    QTest::newRow("campo sem contexto dentro de painel") << 0 << 2320 << 0 << 2320;
    QTest::newRow("o do campo vale mais") << 500 << 2320 << 15 << 15;
    QTest::newRow("sobe até a janela") << 500 << 0 << 0 << 500;
    QTest::newRow("ninguém tem") << 0 << 0 << 0 << 0;
}

void TesteAjuda::contextoSobePelosPais()
{
    QFETCH(int, daJanela);
    QFETCH(int, doPainel);
    QFETCH(int, doCampo);
    QFETCH(int, esperado);
    QWidget janela;
    auto* painel = new QWidget(&janela);
    auto* campo = new QLineEdit(painel);
    DefineContextoAjuda(&janela, daJanela);
    DefineContextoAjuda(painel, doPainel);
    DefineContextoAjuda(campo, doCampo);
    QCOMPARE(ContextoAjuda(campo), esperado);
}

void TesteAjuda::contextoDeNenhumControle()
{
    QCOMPARE(ContextoAjuda(nullptr), 0);
    // A dialog's owner window is not its container.
    QWidget principal;
    DefineContextoAjuda(&principal, 500);
    QDialog dialogo(&principal);
    auto* campo = new QLineEdit(&dialogo);
    QCOMPARE(ContextoAjuda(campo), 0);
}

void TesteAjuda::contextosDoProgramaTemPagina_data()
{
    QTest::addColumn<int>("contexto");
    for (int c : {1000, 1100, 1200, 1250, 1300, 1350, 1400, 1500, 1600, 1700, 3004, 3005, 3006, 3043, 400, 3200,
                  3300, 10105})
        QTest::addRow("%d", c) << c;
}

void TesteAjuda::contextosDoProgramaTemPagina()
{
    QFETCH(int, contexto);
    const QString pagina = JanelaAjuda::PaginaDoContexto(contexto);
    QVERIFY2(QFileInfo(pagina).isFile(), qPrintable(pagina));
    QVERIFY2(pagina != JanelaAjuda::PaginaDoContexto(kContextoConteudo), "cai no conteúdo");
}

void TesteAjuda::contextoDesconhecidoMostraConteudo_data()
{
    QTest::addColumn<int>("contexto");
    QTest::newRow("zero") << 0;
    QTest::newRow("de campo sem página") << 2320;
    QTest::newRow("negativo") << -1;
}

void TesteAjuda::contextoDesconhecidoMostraConteudo()
{
    QFETCH(int, contexto);
    const QString conteudo = QDir(DiretorioAjuda()).filePath("conteudo.html");
    QVERIFY(QFileInfo(conteudo).isFile());
    QCOMPARE(JanelaAjuda::PaginaDoContexto(contexto), conteudo);
}

void TesteAjuda::janelaAbreNoContexto()
{
    JanelaAjuda* janela = JanelaAjuda::Mostra(1100);
    QVERIFY(janela->isVisible());
    QCOMPARE(janela->contexto(), 1100);
    QCOMPARE(janela->pagina().toLocalFile(), JanelaAjuda::PaginaDoContexto(1100));
    QCOMPARE(JanelaAjuda::Mostra(4242), janela);
    QVERIFY(janela->pagina().toLocalFile().endsWith("/conteudo.html"));
    janela->close();
}

void TesteAjuda::linksDasPaginasExistem()
{
    const QDir dir(DiretorioAjuda());
    const QStringList paginas = dir.entryList({"*.html"});
    QVERIFY(!paginas.isEmpty());
    static const QRegularExpression href(R"re(href="([^"]+)")re");
    for (const QString& nome : paginas) {
        QFile f(dir.filePath(nome));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString alvo = m.next().captured(1);
            QVERIFY2(QFileInfo(dir.filePath(alvo)).isFile(), qPrintable(nome + " -> " + alvo));
        }
    }
}

QTEST_MAIN(TesteAjuda)
#include "TesteAjuda.moc"
