// The asset list window: rows and buttons per kind, the selection that
// never rests on an empty row, deleting an item with the renumbering shown,
// a deletion left pending by an editor, the editors opened by New, the
// keyboard, and the exclusive use of the item tables.
#include "ApoioRegistro.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TFoEditorBem.h"
#include "editors/janelas/TGradeItens.h"
#include "engine/Bens.h"
#include "shell/Erros.h"
#include "shell/janelas/SessaoContribuinte.h"
#include "store/ItensBens.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QHeaderView>
#include <QProcess>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Taxpayer used by every test; init inserts it into CONTRIBU.
const QString kCpf = QStringLiteral("11144477735");
// Helper program that opens the named table of the data directory in the given mode. The tests
// expect exit code 3 while the list holds the tables, and 0 once it is closed.
const QString kAuxiliar = QStringLiteral(ZELT_BIN_DIR "/auxiliar_bloqueio");

// Items 1..n of the kind, described "<prefix> n".
void insereItens(const QString& tabela, int n, const QString& prefixo)
{
    // Participations are described in NM_SOC and the other kinds in TX_BEM; an n of 0 inserts
    // nothing.
    const QString campo = tabela == "GC_PARTI" ? "NM_SOC" : "TX_BEM";
    for (int i = 1; i <= n; ++i)
        InsereLinha(tabela,
                    {{"NR_CPF", kCpf}, {"NR_ITEM", NumeroItem(i)}, {campo, prefixo + " " + QString::number(i)}});
}

}  // namespace

class TesteListaBens : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aparencia();
    void linhasEBotoes_data();
    void linhasEBotoes();
    void selecaoNaoFicaEmLinhaVazia_data();
    void selecaoNaoFicaEmLinhaVazia();
    void excluiItemERenumera();
    void naoNaConfirmacao();
    void exclusaoPendente_data();
    void exclusaoPendente();
    void novoAbreOEditorDoTipo();
    void teclado_data();
    void teclado();
    void tabelasExclusivas();
    void outroProgramaComAsTabelas();

private:
    // The taxpayer's list, shown; null with the test failed when it was not
    // exposed.
    TFoAbGanho* abre();

    // Created in init and reset in cleanup, so each test runs on a fresh data directory and
    // message recorder.
    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
};

void TesteListaBens::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpf}, {"NM_NOME", "MARIA DA SILVA"}});
}

void TesteListaBens::cleanup()
{
    // The list is closed and the deferred deletions are run before the recorder and the directory
    // are destroyed, so windows scheduled for deletion are gone first.
    FechaListaBens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mensagens_.reset();
    dados_.reset();
}

// Null comes back either when no list was opened or when it never became exposed. In the second
// case the test is already failed, so callers only QVERIFY the pointer.
TFoAbGanho* TesteListaBens::abre()
{
    AbreListaBens(kCpf);
    TFoAbGanho* lista = FoAbGanho();
    if (lista && !QTest::qWaitForWindowExposed(lista)) {
        QTest::qFail("a lista não ficou exposta", __FILE__, __LINE__);
        return nullptr;
    }
    return lista;
}

void TesteListaBens::aparencia()
{
    TFoAbGanho* lista = abre();
    QVERIFY(lista);
    QCOMPARE(lista->windowTitle(), QStringLiteral("Tipos de bens ou direitos alienados"));
    // Only a minimum size is checked; larger windows pass.
    QVERIFY(lista->width() >= 640 && lista->height() >= 373);
    auto* abas = lista->findChild<QTabWidget*>("TnGanho");
    QCOMPARE(abas->count(), 3);
    QCOMPARE(abas->tabText(2), QStringLiteral("Participação Societária"));
    QCOMPARE(abas->currentIndex(), 0);
    const QString titulos[] = {"Relação de bens imóveis alienados", "Relação de bens móveis alienados",
                               "Relação de participações societárias alienadas"};
    for (int t = 0; t < 3; ++t) {
        const TGradeItens* g = lista->Grade(TFoAbGanho::Tipo(t));
        QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Item"));
        QCOMPARE(g->model()->headerData(1, Qt::Horizontal).toString(), titulos[t]);
    }
    // Button names and tooltips are checked for the property page only; the doubled space in the
    // second tooltip is part of the expected text.
    const QStringList nomes = {"BtNovoImovel", "SbAbrirImov", "SbEliminarImov", "SbFecharImov"};
    const QStringList dicas = {"Cria um novo demonstrativo", "Abre um  demonstrativo existente",
                               "Elimina demonstrativo", "Fecha os demonstrativos"};
    for (int i = 0; i < nomes.size(); ++i)
        QCOMPARE(lista->Botao(nomes[i])->toolTip(), dicas[i]);
}

void TesteListaBens::linhasEBotoes_data()
{
    QTest::addColumn<int>("imoveis");
    QTest::addColumn<int>("participacoes");
    QTest::newRow("nenhum item") << 0 << 0;
    QTest::newRow("quinze imóveis") << 15 << 0;
    QTest::newRow("três participações") << 0 << 3;
}

void TesteListaBens::linhasEBotoes()
{
    QFETCH(int, imoveis);
    QFETCH(int, participacoes);
    insereItens("GC_IMOVE", imoveis, "casa");
    insereItens("GC_PARTI", participacoes, "empresa");
    // Another taxpayer's items are not listed.
    InsereLinha("GC_BMOVE", {{"NR_CPF", "52998224725"}, {"NR_ITEM", "01"}, {"TX_BEM", "carro"}});
    TFoAbGanho* lista = abre();
    QVERIFY(lista);
    struct Esperado {
        TFoAbGanho::Tipo tipo;
        int itens;
        const char* abrir;
        const char* eliminar;
        const char* novo;
    };
    const Esperado esperados[] = {
        {TFoAbGanho::Imovel, imoveis, "SbAbrirImov", "SbEliminarImov", "BtNovoImovel"},
        {TFoAbGanho::Movel, 0, "SbAbrirMov", "SbEliminarMov", "SbNovoMov"},
        {TFoAbGanho::Participacao, participacoes, "SbAbrirPS", "SbEliminarPS", "BtNovoPS"},
    };
    for (const Esperado& e : esperados) {
        const TGradeItens* g = lista->Grade(e.tipo);
        // Grids show at least 10 rows, blank below the items; 15 items make 15 rows.
        QCOMPARE(g->rowCount(), std::max(10, e.itens));
        QCOMPARE(int(ItensListados(*g).size()), e.itens);
        // The last entry joins the item number with its description, as in "15 casa 15".
        if (e.itens)
            QCOMPARE(ItensListados(*g).last(),
                     NumeroItem(e.itens) + (e.tipo == TFoAbGanho::Imovel ? " casa " : " empresa ") +
                         QString::number(e.itens));
        QCOMPARE(lista->Botao(e.abrir)->isEnabled(), e.itens > 0);
        QCOMPARE(lista->Botao(e.eliminar)->isEnabled(), e.itens > 0);
        QVERIFY(lista->Botao(e.novo)->isEnabled());
        // Nothing selected in an empty list; the first item otherwise.
        QCOMPARE(g->ItemSelecionado(), e.itens ? QStringLiteral("01") : QString());
    }
}

void TesteListaBens::selecaoNaoFicaEmLinhaVazia_data()
{
    QTest::addColumn<int>("itens");
    QTest::addColumn<int>("clicada");
    QTest::addColumn<QString>("selecionado");
    // A click below the last item selects that last item: row 7 with three items gives 03. A click
    // on row 1 gives 02, and an empty list selects nothing.
    QTest::newRow("abaixo do último") << 3 << 7 << "03";
    QTest::newRow("num item") << 3 << 1 << "02";
    QTest::newRow("lista vazia") << 0 << 4 << "";
}

void TesteListaBens::selecaoNaoFicaEmLinhaVazia()
{
    QFETCH(int, itens);
    QFETCH(int, clicada);
    QFETCH(QString, selecionado);
    insereItens("GC_IMOVE", itens, "casa");
    TFoAbGanho* lista = abre();
    QVERIFY(lista);
    TGradeItens* g = lista->Grade(TFoAbGanho::Imovel);
    const QRect r = g->visualRect(g->model()->index(clicada, 1));
    // The clicked row must lie inside the viewport, or the click would land elsewhere and prove
    // nothing.
    QVERIFY(g->viewport()->rect().contains(r.center()));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(g->ItemSelecionado(), selecionado);
    QCOMPARE(g->selectionModel()->selectedRows().size(), selecionado.isEmpty() ? 0 : 1);
}

void TesteListaBens::excluiItemERenumera()
{
    insereItens("GC_IMOVE", 3, "casa");
    insereItens("GC_BMOVE", 2, "carro");
    TFoAbGanho* lista = abre();
    QVERIFY(lista);
    TGradeItens* g = lista->Grade(TFoAbGanho::Imovel);
    // Row 1 holds item 02, "casa 2". After the deletion the last item takes the freed number, "02
    // casa 3", and the grid keeps its 10 rows.
    g->setCurrentCell(1, 0);
    mensagens_->responde(BotaoSim);
    lista->Botao("SbEliminarImov")->click();
    QCOMPARE(mensagens_->textos(), QStringList{QString::fromUtf8(kPerguntaExclusaoItem)});
    QCOMPARE(ItensListados(*g), QStringList({"01 casa 1", "02 casa 3"}));
    QCOMPARE(g->rowCount(), 10);
    // Deleting a property leaves the movable list as it was.
    QCOMPARE(ItensListados(*lista->Grade(TFoAbGanho::Movel)), QStringList({"01 carro 1", "02 carro 2"}));

    // Down to none: open and delete go off, new stays.
    for (int i = 0; i < 2; ++i) {
        g->setCurrentCell(0, 0);
        lista->Botao("SbEliminarImov")->click();
    }
    QVERIFY(ItensListados(*g).isEmpty());
    QVERIFY(!lista->Botao("SbAbrirImov")->isEnabled());
    QVERIFY(!lista->Botao("SbEliminarImov")->isEnabled());
    QVERIFY(lista->Botao("BtNovoImovel")->isEnabled());
}

void TesteListaBens::naoNaConfirmacao()
{
    insereItens("GC_BMOVE", 3, "carro");
    TFoAbGanho* lista = abre();
    QVERIFY(lista);
    lista->SelecionaAba(TFoAbGanho::Movel);
    TGradeItens* g = lista->Grade(TFoAbGanho::Movel);
    g->setCurrentCell(0, 0);
    // Answering No leaves all three items and their numbers in place.
    mensagens_->responde(BotaoNao);
    lista->Botao("SbEliminarMov")->click();
    QCOMPARE(ItensListados(*g), QStringList({"01 carro 1", "02 carro 2", "03 carro 3"}));
}

void TesteListaBens::exclusaoPendente_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("restam");
    // Each row's name gives the kind and item of its code. The deleted number goes to the last
    // item, so deleting movable 02 of four leaves "02 a 4". Deleting the last item, 04, moves
    // nothing, and code 0 deletes nothing.
    QTest::newRow("imóvel 04, o último") << "GC_IMOVE" << 1004 << 0 << QStringList{"01 a 1", "02 a 2", "03 a 3"};
    QTest::newRow("móvel 02") << "GC_BMOVE" << 2002 << 1 << QStringList{"01 a 1", "02 a 4", "03 a 3"};
    QTest::newRow("participação 01") << "GC_PARTI" << 3001 << 2 << QStringList{"01 a 4", "02 a 2", "03 a 3"};
    QTest::newRow("nenhuma") << "GC_IMOVE" << 0 << 0 << QStringList{"01 a 1", "02 a 2", "03 a 3", "04 a 4"};
}

// An editor left with an incomplete new item asks for its deletion; the
// list carries it out when it is shown again, without a question.
void TesteListaBens::exclusaoPendente()
{
    QFETCH(QString, tabela);
    QFETCH(int, codigo);
    QFETCH(int, tipo);
    QFETCH(QStringList, restam);
    insereItens(tabela, 4, "a");
    TFoAbGanho* lista = abre();
    QVERIFY(lista);
    // The pending deletion is carried out when the list is shown, so the list is hidden, given the
    // code and shown again.
    lista->hide();
    lista->DefineExclusaoPendente(codigo);
    lista->show();
    // The pending code is back to 0 once the deletion is done.
    QCOMPARE(lista->ExclusaoPendente(), 0);
    QCOMPARE(ItensListados(*lista->Grade(TFoAbGanho::Tipo(tipo))), restam);
    QVERIFY(mensagens_->mostradas.isEmpty());
}

// New on the movable-goods and participation pages opens their editors in
// place of the list; the list comes back when the editor closes.
void TesteListaBens::novoAbreOEditorDoTipo()
{
    TFoAbGanho* lista = abre();
    QVERIFY(lista);
    const std::pair<const char*, const char*> casos[] = {{"SbNovoMov", "FoGanbmove"}, {"BtNovoPS", "FoGanparti"}};
    for (const auto& [botao, editor] : casos) {
        // New hides the list and opens the editor as one of its child widgets.
        lista->Botao(botao)->click();
        QVERIFY(lista->findChild<QWidget*>(editor));
        QVERIFY(!lista->isVisible());
        // Left without any answer, the new item goes with the window.
        mensagens_->responde(BotaoSim);
        lista->findChild<QWidget*>(editor)->close();
        // The editor goes away only after closing, so the check retries until it is gone.
        QTRY_VERIFY(!lista->findChild<QWidget*>(editor));
        QVERIFY(lista->isVisible());
    }
    // No "editor unavailable" message appeared for either kind.
    QVERIFY(mensagens_->textos().filter(QString::fromUtf8(TFoAbGanho::kTextoEditorIndisponivel)).isEmpty());
}

void TesteListaBens::teclado_data()
{
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<QString>("item");  // the item selected afterwards
    QTest::newRow("para baixo") << QList<int>{Qt::Key_Down} << "02";
    QTest::newRow("fim") << QList<int>{Qt::Key_End} << "03";
    QTest::newRow("fim e início") << QList<int>{Qt::Key_End, Qt::Key_Home} << "01";
    // Down past the last item stays on it.
    QTest::newRow("para baixo além do último") << QList<int>{Qt::Key_End, Qt::Key_Down} << "03";
}

// The list of the page in view has the keys as soon as it shows, without
// a click; Home and End go to the first and the last item, Enter opens the
// selected one in its editor, Tab leaves the list.
void TesteListaBens::teclado()
{
    QFETCH(QList<int>, teclas);
    QFETCH(QString, item);
    insereItens("GC_BMOVE", 3, "carro");
    TFoAbGanho* lista = abre();
    QVERIFY(lista);
    // The grid of the first page takes focus only once shown, hence the retrying compare.
    QTRY_COMPARE(lista->focusWidget(), lista->Grade(TFoAbGanho::Imovel));
    // Switching pages moves focus to that page's grid, which starts on its first item.
    lista->findChild<QTabWidget*>("TnGanho")->setCurrentIndex(TFoAbGanho::Movel);
    TGradeItens* g = lista->Grade(TFoAbGanho::Movel);
    QCOMPARE(lista->focusWidget(), g);
    QCOMPARE(g->ItemSelecionado(), QStringLiteral("01"));
    for (int tecla : teclas)
        QTest::keyClick(g, Qt::Key(tecla));
    QCOMPARE(g->ItemSelecionado(), item);

    QTest::keyClick(g, Qt::Key_Tab);
    QVERIFY(lista->focusWidget() != g);
    // Focus is put back so that Return reaches the grid.
    g->setFocus();

    QTest::keyClick(g, Qt::Key_Return);
    auto* editor = lista->findChild<TFoEditorBem*>("FoGanbmove");
    QVERIFY(editor);
    QVERIFY(!lista->isVisible());
    // The editor opens on the item the keys left selected.
    QCOMPARE(editor->NrItem(), item);
    // Yes answers the question asked when the editor closes.
    mensagens_->responde(BotaoSim);
    editor->close();
    QTRY_VERIFY(!lista->findChild<QWidget*>("FoGanbmove"));
    QVERIFY(lista->isVisible());
    QVERIFY(mensagens_->textos().filter(QString::fromUtf8(TFoAbGanho::kTextoEditorIndisponivel)).isEmpty());
}

// While the list is open, another program cannot open the item tables.
void TesteListaBens::tabelasExclusivas()
{
    QVERIFY(abre());
    // Each item table is tried in turn while the list is open; 30 seconds bounds each run of the
    // helper.
    for (const char* tabela : {"GC_IMOVE", "GC_BMOVE", "GC_PARTI"}) {
        QProcess outro;
        outro.start(kAuxiliar, {dados_->dados(), tabela, "compartilhada"});
        QVERIFY(outro.waitForFinished(30000));
        QCOMPARE(outro.exitCode(), 3);
    }
    // Once the list is closed, the same shared open is expected to succeed.
    FechaListaBens();
    QProcess depois;
    depois.start(kAuxiliar, {dados_->dados(), "GC_IMOVE", "compartilhada"});
    QVERIFY(depois.waitForFinished(30000));
    QCOMPARE(depois.exitCode(), 0);
}

void TesteListaBens::outroProgramaComAsTabelas()
{
    QProcess outro;
    // The helper opens GC_PARTI and holds it; the test waits for the helper's first output before
    // opening the list.
    outro.start(kAuxiliar, {dados_->dados(), "GC_PARTI", "compartilhada", "segura"});
    QVERIFY(outro.waitForReadyRead(30000));
    // Opening the list then fails with AbortoSilencioso, and no list is left open.
    QVERIFY_THROWS_EXCEPTION(AbortoSilencioso, AbreListaBens(kCpf));
    // Closing the helper's input ends its hold before the test waits for it to finish.
    outro.closeWriteChannel();
    outro.waitForFinished(30000);
    QCOMPARE(FoAbGanho(), nullptr);
    // A single sharing message is shown, carrying the AjudaShare help context.
    QCOMPARE(mensagens_->textos(), QStringList{QString::fromUtf8(kTextoShare)});
    QCOMPARE(mensagens_->mostradas.first().contextoAjuda, AjudaShare);
    // The tables opened before the failure were let go.
    QProcess depois;
    depois.start(kAuxiliar, {dados_->dados(), "GC_IMOVE", "exclusiva"});
    QVERIFY(depois.waitForFinished(30000));
    QCOMPARE(depois.exitCode(), 0);
}

// QTEST_MAIN provides main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TesteListaBens)
#include "TesteListaBens.moc"
