// The main window: commands, states, help commands, the introduction and
// the about box.
#include "ApoioJanelas.h"
#include "MensagensGravadas.h"
#include "RoteiroModais.h"
#include "editors/janelas/TFoCalcula.h"
#include "editors/janelas/TFoDesdobramento.h"
#include "shell/janelas/TFSobre.h"
#include "shell/janelas/TFoDialGc.h"
#include "shell/janelas/TFoPrincipal.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QtTest>

// A single main window is shared by every slot. Each slot sets the taxpayer state back to closed
// so the next starts from the same state.
class TesteJanelaPrincipal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void introducaoMostradaUmaVez();
    void titulo_data();
    void titulo();
    void botoesDaBarra_data();
    void botoesDaBarra();
    void estadoSemContribuinte();
    void estadoComContribuinte();
    void comandosDeAjuda_data();
    void comandosDeAjuda();
    void ajudaDeCampoUsaOCampoFocado();
    void comandoQuePedeFechamento_data();
    void comandoQuePedeFechamento();
    void sobreDeslizaOsPaineis();
    void calculadora();

private:
    // Created in initTestCase and deleted in cleanupTestCase.
    TFoPrincipal* janela_ = nullptr;
    // Counts introductions answered over the whole class; only one is expected.
    int introducoes_ = 0;
};

void TesteJanelaPrincipal::initTestCase()
{
    janela_ = new TFoPrincipal;
    // The introduction is shown once the window is on screen.
    QuandoModalAparecer<TFoDialGc>([this](TFoDialGc* d) {
        ++introducoes_;
        d->accept();
    });
    janela_->Exibe();
    QVERIFY(QTest::qWaitForWindowExposed(janela_));
    // QTRY waits in the event loop, because the introduction comes after the window's first frame.
    QTRY_COMPARE(introducoes_, 1);
}

void TesteJanelaPrincipal::cleanupTestCase()
{
    delete janela_;
    // Deleting the window clears what FoPrincipal returns.
    QCOMPARE(FoPrincipal(), nullptr);
}

void TesteJanelaPrincipal::introducaoMostradaUmaVez()
{
    // Answered if it came again, so the test fails instead of waiting on it.
    RoteiroModais roteiro;
    roteiro.quando<TFoDialGc>([this](TFoDialGc* d) {
        ++introducoes_;
        d->accept();
    });
    // A second showing of the same window must not bring the introduction back.
    janela_->hide();
    janela_->Exibe();
    QVERIFY(QTest::qWaitForWindowExposed(janela_));
    // The introduction would be shown from the event loop after the frame.
    QVERIFY(EsperaOcioso());
    QCOMPARE(introducoes_, 1);
}

void TesteJanelaPrincipal::titulo_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("esperado");
    // Without a taxpayer the title is the bare program text. With one, the CPF 12345678909 is
    // written as 123.456.789-09, followed by the name.
    QTest::newRow("sem contribuinte") << ""
                                      << ""
                                      << "Imposto de Renda - Zelt 2010 - Versão 1.0";
    QTest::newRow("com contribuinte") << "12345678909"
                                      << "MARIA DA SILVA"
                                      << "Imposto de Renda - Zelt 2010 - Versão 1.0 - 123.456.789-09 MARIA DA SILVA";
}

void TesteJanelaPrincipal::titulo()
{
    QFETCH(QString, cpf);
    QFETCH(QString, nome);
    QFETCH(QString, esperado);
    // AtualizaTitulo takes no window and changes the title of the existing main window.
    AtualizaTitulo(cpf, nome);
    QCOMPARE(janela_->windowTitle(), esperado);
    // Resets the title so later tests see the bare one.
    AtualizaTitulo({}, {});
}

void TesteJanelaPrincipal::botoesDaBarra_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("dica");
    QTest::addColumn<QString>("dicaLonga");
    // Registers a row named after the command; the tip texts are read as UTF-8 for their accents.
    auto linha = [](const char* nome, const char* dica, const char* longa) {
        QTest::newRow(nome) << nome << QString::fromUtf8(dica) << QString::fromUtf8(longa);
    };
    linha("SbNovaDeclaracao", "Novo", "Cria novo demonstrativo");
    linha("SbAbrirDeclaracao", "Selecionar", "Abre uma declaração já existente");
    linha("SbFecharDeclaracao", "Fechar", "Fecha a declaração");
    linha("SbImprimir", "Imprimir", "Imprime uma declaração");
    linha("SbVerificar", "Verificar pendências", "Verificar pendências");
    linha("SbCalculadora", "Calculadora", "Calculadora");
    linha("icopia", "Gravar Cópia de Segurança", "Grava cópia de segurança");
    linha("iconversao", "Restaurar Cópia de Segurança", "Restaurar Cópia de Segurança");
    linha("SbExportar", "Exportar para TALU2011", "Exportar para TALU2011");
    linha("SbAjuda", "Ajuda", "Ajuda");
}

void TesteJanelaPrincipal::botoesDaBarra()
{
    QFETCH(QString, nome);
    QFETCH(QString, dica);
    QFETCH(QString, dicaLonga);
    // Commands are found by object name; a null action fails the check.
    QAction* acao = janela_->Comando(nome);
    QVERIFY(acao);
    QCOMPARE(acao->toolTip(), dica);
    QCOMPARE(acao->statusTip(), dicaLonga);
    QVERIFY(!acao->icon().isNull());
    // The action must also sit on the tool bar named "PaFerramentas".
    auto* barra = janela_->findChild<QToolBar*>("PaFerramentas");
    QVERIFY(barra && barra->actions().contains(acao));
}

void TesteJanelaPrincipal::estadoSemContribuinte()
{
    QVERIFY(!janela_->ContribuinteAberto());
    // Commands of an open taxpayer and of a non-empty register.
    for (const char* nome : {"MiFechar", "SbFecharDeclaracao", "SbVerificar", "MiVerificarpendencias", "SBConsolid",
                             "MiAjudaCampo", "MiAbrir", "SbAbrirDeclaracao", "MiExcluir", "MiImprimir", "SbImprimir"})
        QVERIFY2(!janela_->Comando(nome)->isEnabled(), nome);
    for (const char* nome : {"MiSair", "MiConteudo", "MiManual", "PrgsTALU", "MiSobre", "SbAjuda"})
        QVERIFY2(janela_->Comando(nome)->isEnabled(), nome);
    QVERIFY(!janela_->findChild<QMenu*>("MiPreenchimento")->menuAction()->isVisible());
    QVERIFY(janela_->centralWidget()->isVisible());
    // The empty area is light yellow, RGB(255, 255, 179).
    QCOMPARE(janela_->centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 179));
    // The height limit is the screen height minus 30; for example, 1080 gives 1050.
    QCOMPARE(janela_->maximumHeight(), janela_->screen()->geometry().height() - 30);
    QVERIFY(janela_->minimumWidth() >= 640);
}

void TesteJanelaPrincipal::estadoComContribuinte()
{
    janela_->MostraContribuinteAberto(true);
    QVERIFY(janela_->Comando("MiFechar")->isEnabled());
    QVERIFY(janela_->Comando("SbFecharDeclaracao")->isEnabled());
    QVERIFY(janela_->Comando("MiAjudaCampo")->isEnabled());
    QVERIFY(janela_->findChild<QMenu*>("MiPreenchimento")->menuAction()->isVisible());
    // Reduced to menu and tool bar, and it cannot grow.
    QVERIFY(!janela_->centralWidget()->isVisible());
    QCOMPARE(janela_->minimumHeight(), janela_->maximumHeight());
    // The fixed height is exactly the size hints of the menu bar and the tool bar added together.
    QCOMPARE(janela_->maximumHeight(),
             janela_->menuBar()->sizeHint().height() + janela_->findChild<QToolBar*>()->sizeHint().height());

    janela_->MostraContribuinteAberto(false);
    QVERIFY(!janela_->Comando("MiFechar")->isEnabled());
    QVERIFY(!janela_->Comando("MiAjudaCampo")->isEnabled());
    QVERIFY(janela_->centralWidget()->isVisible());
    // Once the taxpayer is closed, the window may grow again.
    QVERIFY(janela_->maximumHeight() > janela_->minimumHeight());
}

void TesteJanelaPrincipal::comandosDeAjuda_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<bool>("comContribuinte");
    // A QTest column of CodigoAjuda needs that type known to Qt's meta-type system.
    QTest::addColumn<CodigoAjuda>("contexto");
    QTest::newRow("conteúdo") << "MiConteudo" << false << AjudaConteudo;
    QTest::newRow("instruções") << "MiManual" << false << AjudaInstrucoes;
    QTest::newRow("programas") << "PrgsTALU" << true << AjudaProgramas;
    // With no taxpayer open, the help button opens the contents.
    QTest::newRow("botão sem contribuinte") << "SbAjuda" << false << AjudaConteudo;
}

void TesteJanelaPrincipal::comandosDeAjuda()
{
    QFETCH(QString, comando);
    QFETCH(bool, comContribuinte);
    QFETCH(CodigoAjuda, contexto);
    // Each row sets its own state and resets it afterwards, so rows do not depend on one another.
    janela_->MostraContribuinteAberto(comContribuinte);
    janela_->Comando(comando)->trigger();
    QVERIFY(JanelaAjuda::Instancia());
    QCOMPARE(JanelaAjuda::Instancia()->contexto(), contexto);
    // The help window is closed, so the next row checks a fresh context.
    JanelaAjuda::Instancia()->close();
    janela_->MostraContribuinteAberto(false);
}

void TesteJanelaPrincipal::ajudaDeCampoUsaOCampoFocado()
{
    janela_->MostraContribuinteAberto(true);
    QWidget editor;
    auto* painel = new QFrame(&editor);
    auto* campo = new QLineEdit(painel);
    // A field context the help index does not list.
    const CodigoAjuda semPagina = CodigoAjuda(2320);
    // The context is set on the panel; the focused field inside it takes the panel's context.
    DefineContextoAjuda(painel, semPagina);
    editor.show();
    editor.activateWindow();
    // The editor must be the active window for setFocus to make the field the focus widget.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    campo->setFocus();
    // The main window takes the focused field's context when the loop is idle.
    QVERIFY(EsperaNoLaco([&] { return janela_->ContextoAtual() == semPagina; }));

    // While a taxpayer is open, both the field-help command and the help button use the focused
    // field's context.
    for (const char* comando : {"MiAjudaCampo", "SbAjuda"}) {
        janela_->Comando(comando)->trigger();
        QCOMPARE(JanelaAjuda::Instancia()->contexto(), semPagina);
        // A context without a page of its own opens the contents.
        QCOMPARE(JanelaAjuda::Instancia()->pagina().toLocalFile(), PaginaDoContexto(AjudaConteudo));
        JanelaAjuda::Instancia()->close();
    }
    janela_->MostraContribuinteAberto(false);
}

void TesteJanelaPrincipal::comandoQuePedeFechamento_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("continuaAberto");
    // BotaoNao keeps the taxpayer open and BotaoSim closes it; both rows check the question's
    // text.
    QTest::newRow("excluir, não")
        << "ExcluirDeclaracaoClick"
        << "Para excluir contribuintes, é necessário fechar o demonstrativo. Deseja prosseguir?" << int(BotaoNao)
        << true;
    QTest::newRow("excluir, sim")
        << "ExcluirDeclaracaoClick"
        << "Para excluir contribuintes, é necessário fechar o demonstrativo. Deseja prosseguir?" << int(BotaoSim)
        << false;
    QTest::newRow("novo, não") << "NovaDeclaracaoClick"
                               << "Deseja fechar este demonstrativo e abrir um novo?" << int(BotaoNao) << true;
    QTest::newRow("exportar, não")
        << "ExportarparaTALU2000Click"
        << "Para fazer a exportação para o TALU2011 é necessário fechar o demonstrativo. Deseja prosseguir?"
        << int(BotaoNao) << true;
}

void TesteJanelaPrincipal::comandoQuePedeFechamento()
{
    QFETCH(QString, comando);
    QFETCH(QString, pergunta);
    QFETCH(int, resposta);
    QFETCH(bool, continuaAberto);
    janela_->MostraContribuinteAberto(true);
    MensagensGravadas gravadas;
    // The preset answer is returned by the next question instead of a box waiting for the user.
    gravadas.responde(resposta);
    // The slot is called by name through the meta-object; invokeMethod returns false when no
    // method of that name exists.
    QVERIFY(QMetaObject::invokeMethod(janela_, comando.toLatin1().constData()));
    QCOMPARE(gravadas.textos(), QStringList{pergunta});
    QCOMPARE(gravadas.mostradas.first().tipo, TipoCaixa::Pergunta);
    QCOMPARE(janela_->ContribuinteAberto(), continuaAberto);
    janela_->MostraContribuinteAberto(false);
}

void TesteJanelaPrincipal::sobreDeslizaOsPaineis()
{
    TFSobre sobre;
    QCOMPARE(sobre.windowTitle(), QStringLiteral("Sobre Zelt 2010"));
    sobre.show();
    auto* painel = sobre.findChild<QFrame*>("PaPrograma");
    // The panel starts outside its parent, at or past its right edge.
    QVERIFY(painel->x() >= painel->parentWidget()->width());
    QVERIFY(!sobre.paineisParados());
    int passos = 0;
    // The panels are stepped until they stop, with at most 1000 steps so a panel that never stops
    // still ends the loop.
    while (!sobre.paineisParados() && passos++ < 1000)
        sobre.deslizaPaineis();
    // The panel ends short of 13 but within 6 pixels of it, so x is 7 to 12.
    QVERIFY(painel->x() < 13);
    QVERIFY(painel->x() >= 13 - 6);
    QCOMPARE(sobre.findChild<QFrame*>("PaVersao")->x(), painel->x());
}

void TesteJanelaPrincipal::calculadora()
{
    // Enabled states of the menu item and the tool button, in that order.
    const auto habilitados = [this] {
        return QPair<bool, bool>(janela_->Comando("MiCalculadora")->isEnabled(),
                                 janela_->Comando("SbCalculadora")->isEnabled());
    };
    QCOMPARE(habilitados(), qMakePair(true, true));
    janela_->Comando("SbCalculadora")->trigger();
    QVERIFY(CalculadoraAberta());
    QCOMPARE(TFoCalcula::Instancia()->parentWidget(), janela_);
    // Both commands stay off while the calculator is open, with or without a taxpayer.
    QCOMPARE(habilitados(), qMakePair(false, false));
    janela_->MostraContribuinteAberto(true);
    QCOMPARE(habilitados(), qMakePair(false, false));
    janela_->MostraContribuinteAberto(false);

    // From a breakdown dialog, which is modal: the calculator floats over
    // it while it is open, and stays open when it closes.
    QVERIFY(TFoDesdobramento::abreCalculadora);
    QDialog dialogo(janela_);
    dialogo.open();
    TFoDesdobramento::abreCalculadora();
    // While the modal dialog is open the calculator is parented to it, so it stays usable above
    // it; accepting the dialog returns it to the main window.
    QCOMPARE(TFoCalcula::Instancia()->parentWidget(), &dialogo);
    dialogo.accept();
    QCOMPARE(TFoCalcula::Instancia()->parentWidget(), janela_);
    QVERIFY(TFoCalcula::Instancia()->isVisible());

    FechaCalculadora();
    // Closing finishes through the event loop, so the checks wait with QTRY.
    QTRY_VERIFY(!CalculadoraAberta());
    QCOMPARE(habilitados(), qMakePair(true, true));
    janela_->Comando("MiCalculadora")->trigger();
    QVERIFY(CalculadoraAberta());
    FechaCalculadora();
    QTRY_COMPARE(habilitados(), qMakePair(true, true));
}

QTEST_MAIN(TesteJanelaPrincipal)
#include "TesteJanelaPrincipal.moc"
