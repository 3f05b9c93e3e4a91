// Help contexts of controls and the help viewer's pages.
#include "shell/Configuracao.h"
#include "shell/IndiceAjuda.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

// Qt Test class: each private slot is a test, and each _data slot supplies the rows for the slot
// of the same name.
class TesteAjuda : public QObject {
    Q_OBJECT
private slots:
    void contextoSobePelosPais_data();
    void contextoSobePelosPais();
    void contextoDeNenhumControle();
    void contextosDoProgramaTemPagina_data();
    void contextosDoProgramaTemPagina();
    void cadaContextoTemPaginaPropria();
    void contextoDesconhecidoMostraConteudo_data();
    void contextoDesconhecidoMostraConteudo();
    void janelaAbreNoContexto();
    void linksDasPaginasExistem();
    void teclaF1AbreOContextoDoCampo_data();
    void teclaF1AbreOContextoDoCampo();
};

void TesteAjuda::contextoSobePelosPais_data()
{
    QTest::addColumn<CodigoAjuda>("daJanela");
    QTest::addColumn<CodigoAjuda>("doPainel");
    QTest::addColumn<CodigoAjuda>("doCampo");
    QTest::addColumn<CodigoAjuda>("esperado");
    // Rows of contexts for window, panel and field, with the result expected for the field. The
    // nearest context set wins, and SemAjuda at every level yields SemAjuda.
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
    // The panel and field are children of janela and are deleted with it.
    auto* painel = new QWidget(&janela);
    auto* campo = new QLineEdit(painel);
    DefineContextoAjuda(&janela, daJanela);
    DefineContextoAjuda(painel, doPainel);
    DefineContextoAjuda(campo, doCampo);
    QCOMPARE(ContextoAjuda(campo), esperado);
}

void TesteAjuda::contextoDeNenhumControle()
{
    // A null widget yields SemAjuda rather than failing.
    QCOMPARE(ContextoAjuda(nullptr), SemAjuda);
    // A dialog's owner window is not its container.
    QWidget principal;
    DefineContextoAjuda(&principal, AjudaConteudo);
    // Although principal is the dialog's parent, the lookup from the field must stop at the dialog
    // and not take principal's context.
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
    // One row per context, named by its number.
    for (CodigoAjuda c : kContextosAjuda)
        QTest::addRow("%d", int(c)) << c;
}

void TesteAjuda::contextosDoProgramaTemPagina()
{
    QFETCH(CodigoAjuda, contexto);
    const QString pagina = PaginaDoContexto(contexto);
    QVERIFY2(QFileInfo(pagina).isFile(), qPrintable(pagina));
    const QString conteudo = QDir(DiretorioAjuda()).filePath("conteudo.html");
    // Only AjudaConteudo may map to conteudo.html.
    QCOMPARE(pagina == conteudo, contexto == AjudaConteudo);
}

// Two contexts on one page would show one subject's help for another.
void TesteAjuda::cadaContextoTemPaginaPropria()
{
    // Maps each page already seen to its context, so a second context on the same page is reported
    // with both numbers.
    QHash<QString, int> contextoDaPagina;
    for (CodigoAjuda c : kContextosAjuda) {
        const QString pagina = QFileInfo(PaginaDoContexto(c)).fileName();
        QVERIFY2(!contextoDaPagina.contains(pagina),
                 qPrintable(
                     QStringLiteral("%1 e %2 em %3").arg(contextoDaPagina.value(pagina)).arg(int(c)).arg(pagina)));
        contextoDaPagina.insert(pagina, c);
    }
}

void TesteAjuda::contextoDesconhecidoMostraConteudo_data()
{
    // Numbers the index does not list, as a corrupt property would give.
    QTest::addColumn<CodigoAjuda>("contexto");
    QTest::newRow("nenhum") << SemAjuda;
    // 2320 and -1 are numbers the index does not list.
    QTest::newRow("fora do índice") << CodigoAjuda(2320);
    QTest::newRow("negativo") << CodigoAjuda(-1);
}

void TesteAjuda::contextoDesconhecidoMostraConteudo()
{
    QFETCH(CodigoAjuda, contexto);
    const QString conteudo = QDir(DiretorioAjuda()).filePath("conteudo.html");
    QVERIFY(QFileInfo(conteudo).isFile());
    // An unknown context falls back to the contents page, which must exist itself.
    QCOMPARE(PaginaDoContexto(contexto), conteudo);
}

void TesteAjuda::janelaAbreNoContexto()
{
    // Mostra returns a visible viewer opened on the page of the given context.
    JanelaAjuda* janela = JanelaAjuda::Mostra(AjudaNovo);
    QVERIFY(janela->isVisible());
    QCOMPARE(janela->contexto(), AjudaNovo);
    QCOMPARE(janela->pagina().toLocalFile(), PaginaDoContexto(AjudaNovo));
    // A second Mostra call returns the same window and moves it to the contents page, because 4242
    // is an unknown context.
    QCOMPARE(JanelaAjuda::Mostra(CodigoAjuda(4242)), janela);
    QVERIFY(janela->pagina().toLocalFile().endsWith("/conteudo.html"));
    janela->close();
}

void TesteAjuda::linksDasPaginasExistem()
{
    const QDir dir(DiretorioAjuda());
    const QStringList paginas = dir.entryList({"*.html"});
    QVERIFY(!paginas.isEmpty());
    // Captures each href value. Targets are resolved as file names relative to the help folder, so
    // a target with a fragment or a scheme would not count as a file.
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

void TesteAjuda::teclaF1AbreOContextoDoCampo_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<CodigoAjuda>("doCampo");
    QTest::addColumn<CodigoAjuda>("daJanela");
    QTest::addColumn<CodigoAjuda>("esperado");  // SemAjuda: the key is not the help key
    QTest::newRow("o do campo") << int(Qt::Key_F1) << 0 << AjudaValorAplicado << AjudaImpostoVista
                                << AjudaValorAplicado;
    QTest::newRow("o da janela") << int(Qt::Key_F1) << 0 << SemAjuda << AjudaImpostoVista << AjudaImpostoVista;
    QTest::newRow("nenhum: o conteúdo") << int(Qt::Key_F1) << 0 << SemAjuda << SemAjuda << AjudaConteudo;
    QTest::newRow("outra tecla") << int(Qt::Key_F2) << 0 << AjudaValorAplicado << AjudaImpostoVista << SemAjuda;
    QTest::newRow("F1 com Shift") << int(Qt::Key_F1) << int(Qt::ShiftModifier) << AjudaValorAplicado
                                  << AjudaImpostoVista << SemAjuda;
}

void TesteAjuda::teclaF1AbreOContextoDoCampo()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(CodigoAjuda, doCampo);
    QFETCH(CodigoAjuda, daJanela);
    QFETCH(CodigoAjuda, esperado);
    // Closes any viewer left by an earlier row and runs the pending deletions, so that Instancia
    // afterwards sees only a viewer opened by this row.
    if (JanelaAjuda* aberta = JanelaAjuda::Instancia())
        aberta->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!JanelaAjuda::Instancia());
    QWidget janela;
    // The field sits inside a panel with no context, so in the row without a field context the
    // lookup climbs two levels to the window.
    auto* campo = new QLineEdit(new QWidget(&janela));
    DefineContextoAjuda(&janela, daJanela);
    DefineContextoAjuda(campo, doCampo);
    // The handler is given only the window; the field's own context, expected in the first row, is
    // reached through this focus.
    campo->setFocus();
    const QKeyEvent evento(QEvent::KeyPress, tecla, Qt::KeyboardModifiers(modificadores));
    // Returns true only when the key was handled. F2 and Shift+F1 are not handled and open no
    // viewer.
    QCOMPARE(TrataTeclaAjuda(&janela, &evento), esperado != SemAjuda);
    JanelaAjuda* ajuda = JanelaAjuda::Instancia();
    QCOMPARE(ajuda ? ajuda->contexto() : SemAjuda, esperado);
    if (ajuda)
        ajuda->close();
}

QTEST_MAIN(TesteAjuda)
#include "TesteAjuda.moc"
