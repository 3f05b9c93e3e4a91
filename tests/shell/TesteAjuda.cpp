// Help contexts of controls and the help viewer's pages.
#include "shell/Configuracao.h"
#include "shell/IndiceAjuda.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"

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
    QTest::addColumn<CodigoAjuda>("daJanela");
    QTest::addColumn<CodigoAjuda>("doPainel");
    QTest::addColumn<CodigoAjuda>("doCampo");
    QTest::addColumn<CodigoAjuda>("esperado");
    QTest::newRow("campo sem contexto dentro de painel")
        << SemAjuda << AjudaImpostoPrazo << SemAjuda << AjudaImpostoPrazo;
    QTest::newRow("o do campo vale mais")
        << AjudaConteudo << AjudaImpostoPrazo << AjudaImpostoVista << AjudaImpostoVista;
    QTest::newRow("sobe até a janela") << AjudaConteudo << SemAjuda << SemAjuda << AjudaConteudo;
    QTest::newRow("ninguém tem") << SemAjuda << SemAjuda << SemAjuda << SemAjuda;
}

void TesteAjuda::contextoSobePelosPais()
{
    QFETCH(CodigoAjuda, daJanela);
    QFETCH(CodigoAjuda, doPainel);
    QFETCH(CodigoAjuda, doCampo);
    QFETCH(CodigoAjuda, esperado);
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
    QCOMPARE(ContextoAjuda(nullptr), SemAjuda);
    // A dialog's owner window is not its container.
    QWidget principal;
    DefineContextoAjuda(&principal, AjudaConteudo);
    QDialog dialogo(&principal);
    auto* campo = new QLineEdit(&dialogo);
    QCOMPARE(ContextoAjuda(campo), SemAjuda);
}

// Every help context the program can open is listed in the installed
// index with a page of its own; only the contents context shows the
// contents page.
void TesteAjuda::contextosDoProgramaTemPagina_data()
{
    QTest::addColumn<CodigoAjuda>("contexto");
    for (CodigoAjuda c : kContextosAjuda)
        QTest::addRow("%d", int(c)) << c;
}

void TesteAjuda::contextosDoProgramaTemPagina()
{
    QFETCH(CodigoAjuda, contexto);
    const QString pagina = PaginaDoContexto(contexto);
    QVERIFY2(QFileInfo(pagina).isFile(), qPrintable(pagina));
    const QString conteudo = QDir(DiretorioAjuda()).filePath("conteudo.html");
    QCOMPARE(pagina == conteudo, contexto == AjudaConteudo);
}

void TesteAjuda::contextoDesconhecidoMostraConteudo_data()
{
    // Numbers the index does not list, as a corrupt property would give.
    QTest::addColumn<CodigoAjuda>("contexto");
    QTest::newRow("nenhum") << SemAjuda;
    QTest::newRow("fora do índice") << CodigoAjuda(2320);
    QTest::newRow("negativo") << CodigoAjuda(-1);
}

void TesteAjuda::contextoDesconhecidoMostraConteudo()
{
    QFETCH(CodigoAjuda, contexto);
    const QString conteudo = QDir(DiretorioAjuda()).filePath("conteudo.html");
    QVERIFY(QFileInfo(conteudo).isFile());
    QCOMPARE(PaginaDoContexto(contexto), conteudo);
}

void TesteAjuda::janelaAbreNoContexto()
{
    JanelaAjuda* janela = JanelaAjuda::Mostra(AjudaNovo);
    QVERIFY(janela->isVisible());
    QCOMPARE(janela->contexto(), AjudaNovo);
    QCOMPARE(janela->pagina().toLocalFile(), PaginaDoContexto(AjudaNovo));
    QCOMPARE(JanelaAjuda::Mostra(CodigoAjuda(4242)), janela);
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
