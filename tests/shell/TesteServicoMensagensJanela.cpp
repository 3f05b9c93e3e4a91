// The message boxes of the desktop program, shown for real (offscreen).
#include "ApoioJanelas.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/janelas/TratadorOcioso.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/ServicoMensagensJanela.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

namespace {

// What a box looked like while it was up.
struct CaixaVista {
    // This is set only inside the callback, so false means no box ever appeared.
    bool vista = false;
    QString texto;
    QString titulo;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
    // This is read from the form while the box is up; it is null when no form was given.
    QWidget* focoNoForm = nullptr;
    // Records whether any override cursor was active while the box was showing.
    bool cursorDeEspera = false;
};

// The list is sorted, so checks do not depend on how QMessageBox lays out its buttons. For
// example, Sim/Não compares as {"&Não","&Sim"}.
QStringList textosDosBotoes(QMessageBox* caixa)
{
    QStringList r;
    for (QAbstractButton* b : caixa->buttons())
        r << b->text();
    r.sort();
    return r;
}

// Matches the exact text, including the & mnemonic marker. Returns null when no button matches.
QAbstractButton* botao(QMessageBox* caixa, const QString& texto)
{
    for (QAbstractButton* b : caixa->buttons())
        if (b->text() == texto)
            return b;
    return nullptr;
}

// Looks at the next box and clicks the button with `clicar`.
void observaCaixa(CaixaVista& vista, const QString& clicar, QWidget* form = nullptr)
{
    // The callback captures vista by reference, so vista must live until the box has been handled.
    // Every caller keeps it on the stack for the whole call.
    QuandoModalAparecer<QMessageBox>([&vista, clicar, form](QMessageBox* caixa) {
        vista.vista = true;
        vista.texto = caixa->text();
        vista.titulo = caixa->windowTitle();
        vista.icone = caixa->icon();
        vista.botoes = textosDosBotoes(caixa);
        vista.focoNoForm = form ? form->focusWidget() : nullptr;
        vista.cursorDeEspera = QApplication::overrideCursor() != nullptr;
        // An empty or unknown `clicar` rejects the box, like closing it from the frame. The
        // "fechada pela moldura" row relies on this.
        if (QAbstractButton* b = botao(caixa, clicar))
            b->click();
        else
            caixa->reject();
    });
}

// A form with three fields, the first one focused.
struct Formulario {
    QWidget janela;
    // These are raw pointers; janela owns the fields as their Qt parent.
    QLineEdit* campos[3];
    Formulario()
    {
        auto* layout = new QVBoxLayout(&janela);
        for (auto*& c : campos) {
            c = new QLineEdit(&janela);
            layout->addWidget(c);
        }
        // The window is shown and activated so that setFocus takes effect and focusWidget reports
        // the first field.
        janela.show();
        janela.activateWindow();
        campos[0]->setFocus();
    }
};

}  // namespace

class TesteServicoMensagensJanela : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void avisoDevolveOFocoNoOcioso();
    void erroMostraEAborta();
    void ajudaNaoFechaACaixa();
    void botoesEmPortugues_data();
    void botoesEmPortugues();
    void proximoControleFocavel();
    void caixaNoDonoOuNaTela_data();
    void caixaNoDonoOuNaTela();

private:
    // One service is shared by every test function. init installs it and cleanup removes it.
    ServicoMensagensJanela servico_;
};

void TesteServicoMensagensJanela::init()
{
    // Clearing the control to focus drops any target left behind by an earlier test.
    ServicoMensagens::instala(&servico_);
    DefineControleAFocar(nullptr);
}

void TesteServicoMensagensJanela::cleanup()
{
    ServicoMensagens::instala(nullptr);
    // Override cursors stack, so every one is popped. A test that stops early would otherwise
    // leave its cursor for the next one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TesteServicoMensagensJanela::avisoDevolveOFocoNoOcioso()
{
    Formulario form;
    // Offscreen activation and focus arrive asynchronously, so the test waits for both before
    // showing a box.
    QVERIFY(QTest::qWaitForWindowActive(&form.janela));
    QTRY_COMPARE(QApplication::focusWidget(), form.campos[0]);
    TratadorOcioso ocioso;
    // The wait cursor is pushed before the box. The checks show it was lifted while the box was up
    // and is back afterwards.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    CaixaVista vista;
    observaCaixa(vista, "OK", &form.janela);
    MostraMensagem(&form.janela, MsgValorNegativo);

    QVERIFY(vista.vista);
    QCOMPARE(vista.texto, QStringLiteral("Este campo não aceita valor negativo."));
    QCOMPARE(vista.icone, QMessageBox::Warning);
    QCOMPARE(vista.titulo, QApplication::applicationName());
    QCOMPARE(vista.botoes, QStringList{"OK"});
    // While the warning was up, focus in the form had moved to campos[1], the next field after
    // campos[0].
    QCOMPARE(vista.focoNoForm, form.campos[1]);
    QVERIFY(!vista.cursorDeEspera);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Right after the box closes, the field to refocus is queued rather than focused yet.
    QCOMPARE(ControleAFocar(), form.campos[0]);

    // EsperaNoLaco runs the event loop until the queued target is consumed. Only then does
    // campos[0] hold the focus again.
    QVERIFY(EsperaNoLaco([] { return ControleAFocar() == nullptr; }));
    QCOMPARE(form.janela.focusWidget(), form.campos[0]);
}

// An error shows a Critical box and throws AbortoSilencioso once OK is pressed.
void TesteServicoMensagensJanela::erroMostraEAborta()
{
    Formulario form;
    CaixaVista vista;
    observaCaixa(vista, "OK", &form.janela);
    QVERIFY_THROWS_EXCEPTION(AbortoSilencioso,
                             MostraMensagem(&form.janela, MsgTabelaInacessivel, QStringLiteral(": 'GC_APURA'")));
    QVERIFY(vista.vista);
    QCOMPARE(vista.texto, QStringLiteral("Não foi possivel acessar tabela: 'GC_APURA'."));
    QCOMPARE(vista.icone, QMessageBox::Critical);
    QCOMPARE(vista.botoes, QStringList{"OK"});
    // Only a warning hands the focus back.
    QCOMPARE(ControleAFocar(), nullptr);
}

// Clicking Ajuda must leave the box open and still modal, with the help viewer showing the context
// of the message.
void TesteServicoMensagensJanela::ajudaNaoFechaACaixa()
{
    bool continuouAberta = false;
    int contextoAberto = 0;
    bool ajudaLivre = false;
    QuandoModalAparecer<QMessageBox>([&](QMessageBox* caixa) {
        botao(caixa, "Ajuda")->click();
        continuouAberta = caixa->isVisible() && QApplication::activeModalWidget() == caixa;
        JanelaAjuda* ajuda = JanelaAjuda::Instancia();
        contextoAberto = ajuda ? ajuda->contexto() : 0;
        // The viewer hangs on the box, so the box's modality does not block it.
        ajudaLivre = ajuda && ajuda->windowHandle()->transientParent() == caixa->windowHandle();
        // OK closes the box. Because this is an error, MostraMensagem then throws.
        botao(caixa, "OK")->click();
    });
    QVERIFY_THROWS_EXCEPTION(AbortoSilencioso, MostraMensagem(nullptr, MsgFonteMaiorQueDevidoNoMes));
    QVERIFY(continuouAberta);
    QCOMPARE(contextoAberto, 3200);
    QVERIFY(ajudaLivre);
    // The viewer outlives the box, so it is closed here to keep it out of later tests.
    JanelaAjuda::Instancia()->close();
}

void TesteServicoMensagensJanela::botoesEmPortugues_data()
{
    QTest::addColumn<int>("botoes");
    QTest::addColumn<QString>("clicar");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<int>("resposta");
    // Button texts keep their & mnemonic. resposta is the flag of the button that was clicked.
    QTest::newRow("sim/não, não") << (BotaoSim | BotaoNao) << "&Não" << QStringList{"&Não", "&Sim"} << int(BotaoNao);
    QTest::newRow("sim/não, sim") << (BotaoSim | BotaoNao) << "&Sim" << QStringList{"&Não", "&Sim"} << int(BotaoSim);
    QTest::newRow("ok/cancelar") << (BotaoOk | BotaoCancelar) << "Cancelar" << QStringList{"Cancelar", "OK"}
                                 << int(BotaoCancelar);
    QTest::newRow("repetir/continuar/parar") << (BotaoRepetir | BotaoContinuar | BotaoParar) << "&Parar"
                                             << QStringList{"&Continuar", "&Parar", "&Repetir"} << int(BotaoParar);
    // An empty `clicar` makes observaCaixa reject the box. With Sim/Não this yields BotaoNao.
    QTest::newRow("fechada pela moldura")
        << (BotaoSim | BotaoNao) << "" << QStringList{"&Não", "&Sim"} << int(BotaoNao);
}

void TesteServicoMensagensJanela::botoesEmPortugues()
{
    QFETCH(int, botoes);
    QFETCH(QString, clicar);
    QFETCH(QStringList, textos);
    QFETCH(int, resposta);
    CaixaVista vista;
    observaCaixa(vista, clicar);
    // The request goes straight to servico_.mostra, so the type and title come from it. The return
    // value is the pressed button's flag.
    PedidoMensagem p;
    p.tipo = TipoCaixa::Pergunta;
    // The leading space must reach the box title unchanged.
    p.titulo = QStringLiteral(" ZELT2010");
    p.texto = QStringLiteral("Deseja prosseguir?");
    p.botoes = botoes;
    QCOMPARE(servico_.mostra(p), resposta);
    QCOMPARE(vista.botoes, textos);
    QCOMPARE(vista.icone, QMessageBox::Question);
    QCOMPARE(vista.titulo, QStringLiteral(" ZELT2010"));
}

// The search wraps past the last field and skips disabled or hidden controls.
void TesteServicoMensagensJanela::proximoControleFocavel()
{
    Formulario form;
    form.campos[1]->setEnabled(false);
    QCOMPARE(ProximoControleFocavel(&form.janela, form.campos[0]), form.campos[2]);
    QCOMPARE(ProximoControleFocavel(&form.janela, form.campos[2]), form.campos[0]);
    form.campos[0]->setEnabled(false);
    form.campos[2]->hide();
    // With campos[0] and campos[1] disabled and campos[2] hidden, nothing else can take focus. The
    // search then returns the starting control itself.
    QCOMPARE(ProximoControleFocavel(&form.janela, form.campos[0]), form.campos[0]);
}

void TesteServicoMensagensJanela::caixaNoDonoOuNaTela_data()
{
    QTest::addColumn<int>("alturaDono");
    QTest::addColumn<bool>("noMeioDaTela");
    // The main window with a taxpayer open: only a menu and a tool bar.
    QTest::newRow("dono baixo") << 40 << true;
    // A 400-pixel owner is tall enough for the box to be centred on it.
    QTest::newRow("dono alto") << 400 << false;
}

void TesteServicoMensagensJanela::caixaNoDonoOuNaTela()
{
    QFETCH(int, alturaDono);
    QFETCH(bool, noMeioDaTela);
    // Placed away from the middle of the screen, so the two centres differ.
    QWidget dono;
    // The owner sits at the screen corner, so its centre differs from the screen's.
    dono.setGeometry(0, 0, 500, alturaDono);
    dono.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dono));

    QPoint centroCaixa;
    QWidget* paiDaCaixa = nullptr;
    QuandoModalAparecer<QMessageBox>([&](QMessageBox* caixa) {
        centroCaixa = caixa->frameGeometry().center();
        // The box is parented to the owner in both rows; only its placement changes.
        paiDaCaixa = caixa->parentWidget();
        caixa->reject();
    });
    PedidoMensagem p;
    p.janela = &dono;
    p.texto = QStringLiteral("Deseja prosseguir?");
    servico_.mostra(p);

    QCOMPARE(paiDaCaixa, &dono);
    const QPoint esperado = noMeioDaTela ? dono.screen()->availableGeometry().center() : dono.frameGeometry().center();
    // A tolerance of 4 pixels (Manhattan distance) absorbs rounding in the frame geometry.
    QVERIFY2((centroCaixa - esperado).manhattanLength() <= 4,
             qPrintable(QStringLiteral("caixa em %1,%2; esperada em %3,%4")
                            .arg(centroCaixa.x())
                            .arg(centroCaixa.y())
                            .arg(esperado.x())
                            .arg(esperado.y())));
}

// QTEST_MAIN creates the application object before the test object runs its slots.
QTEST_MAIN(TesteServicoMensagensJanela)
#include "TesteServicoMensagensJanela.moc"
