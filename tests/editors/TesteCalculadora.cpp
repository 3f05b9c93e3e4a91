// The calculator's window over the demonstration form: its keys and
// indicators, its numbers kept after closing, and the value carried from
// its display into a money edit, a grid cell and a month cell, each target
// taking or refusing it by its own rules.
#include "ApoioCalculadora.h"
#include "ApoioEstadoItem.h"
#include "ApoioQuadro.h"
#include "DadosTeste.h"
#include "FormularioDemonstracao.h"
#include "MensagensGravadas.h"
#include "editors/EstadoItemImovel.h"
#include "editors/GradePrazo.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TFoCalcula.h"
#include "editors/janelas/TGCGrid.h"
#include "editors/janelas/TGradeMeses.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// QtTest runs init before and cleanup after each private slot, so every test starts with a new
// data directory, a loaded form and a newly opened calculator.
class TesteCalculadora : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void teclasEBotoes();
    void estadoFicaDepoisDeFechar();
    void arrastaParaCampoDeValor();
    void transportarEClicarNumCampoDesabilitado();
    void colunaCalculadaRecusa();
    void celulaDoMesConferidaComoDigitada();

private:
    // The helpers only forward to the shared test support functions; apura is the form state's
    // TbGc_apura table, where a carried value is checked once it has been written.
    TFoCalcula& calculadora() const { return JanelaCalculadora(); }
    void clica(const char* botao) { QTest::mouseClick(calculadora().Botao(botao), Qt::LeftButton); }
    void digita(const QString& teclas) { DigitaNaCalculadora(teclas); }
    QString visor() const { return VisorCalculadora(); }
    bool arrasta(QWidget* alvo, const QPoint& ponto) { return ArrastaVisor(alvo, ponto); }
    TTabela& apura() const { return form_->Estado().Tabela("TbGc_apura"); }

    // These are held by pointers so init can build them again for each test and cleanup can
    // destroy them in a set order.
    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    std::unique_ptr<FormularioDemonstracao> form_;
};

void TesteCalculadora::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    // The item is stored before the form is created and loaded, because Carrega reads it from the
    // data directory.
    InsereImovel(kCpfTeste, "01",
                 {{"NM_ADQUIR", "MARIA APARECIDA DOS SANTOS"},
                  {"NR_ADQUIR", "52998224725"},
                  {"TX_OPER", "Venda"},
                  {"SG_UF", "MG"},
                  {"NR_CEP", "30110000"},
                  {"DT_AQUIS", "10/03/1985"},
                  {"DT_ALIEN", "15/05/2010"},
                  {"VR_ALIEN", 450000.00},
                  {"VR_PAGO", 120000.00},
                  {"IN_PRAZO", "S"},
                  {"IN_REFORMA", "N"},
                  {"IN_MP252", "N"}});
    // The single 1985 reduction row of 120.000,00 is the value colunaCalculadaRecusa expects to
    // survive a refused drop.
    InsereLinha("GC_REDUC", {{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"NR_ANO", "1985"}, {"VR_PARCELA", 120000.00}});
    form_ = std::make_unique<FormularioDemonstracao>();
    form_->Carrega(kCpfTeste, "01");
    form_->move(0, 0);
    // The form has to be shown and active before anything can be dropped on its widgets.
    QVERIFY(MostraAtiva(form_.get(), {780, 560}));
    // The calculator keeps its display, memory and tape after closing (see
    // estadoFicaDepoisDeFechar), so it is reset here to stop one test's numbers from reaching the
    // next.
    Calculadora() = EstadoCalculadora();
    AbreCalculadora(form_.get());
    QVERIFY(TFoCalcula::Instancia());
    // Clear of the form, so the form is what lies under the mouse.
    calculadora().move(3000, 0);
}

void TesteCalculadora::cleanup()
{
    // Closing is not awaited, so QTRY_VERIFY polls until the calculator reports it is shut, before
    // the form and then the stores are destroyed.
    FechaCalculadora();
    QTRY_VERIFY(!CalculadoraAberta());
    form_.reset();
    mensagens_.reset();
    dados_.reset();
}

// 1 ÷ 3 shows 0,33 at two places, 0,3333 at four and 0,333333333 in free mode; the division
// indicator is shown only while the operation waits for its second operand.
void TesteCalculadora::teclasEBotoes()
{
    clica("Bt1");
    clica("BtDiv");
    QVERIFY(calculadora().Indicador("LbDiv")->isVisible());
    QVERIFY(!calculadora().Indicador("LbSom")->isVisible());
    clica("Bt3");
    clica("BtRes");
    QCOMPARE(visor(), QString("0,33"));
    QVERIFY(!calculadora().Indicador("LbDiv")->isVisible());
    clica("RbFixa4");
    QCOMPARE(visor(), QString("0,3333"));
    clica("RbLivre");
    QCOMPARE(visor(), QString("0,333333333"));

    digita("m+");
    QVERIFY(calculadora().Indicador("LbMemoria")->isVisible());
    // 5 − 8 on Return gives −3, shown with the sign apart and in red; two backspaces bring the
    // display back to 0 in black.
    digita("5-8");
    QTest::keyClick(calculadora().MeFita(), Qt::Key_Return);
    QCOMPARE(visor(), QString("-          3"));
    QCOMPARE(calculadora().LlDisplay()->palette().color(QPalette::Text), QColor(Qt::red));
    QTest::keyClick(calculadora().MeFita(), Qt::Key_Backspace);
    QTest::keyClick(calculadora().MeFita(), Qt::Key_Backspace);
    QCOMPARE(visor(), QString("0"));
    QCOMPARE(calculadora().LlDisplay()->palette().color(QPalette::Text), QColor(Qt::black));
    // The tape shows the sums in the order they were made.
    QVERIFY(calculadora().MeFita()->toPlainText().endsWith("5-\n8 \n-3=\n0C"));
}

void TesteCalculadora::estadoFicaDepoisDeFechar()
{
    // 7 × 6 = 42 is stored in memory, and the display, the memory indicator and the tape are all
    // expected to hold it after the window is closed and reopened.
    digita("7*6=M+");
    FechaCalculadora();
    QTRY_VERIFY(!CalculadoraAberta());
    AbreCalculadora(form_.get());
    QCOMPARE(visor(), QString("42,00"));
    QVERIFY(calculadora().Indicador("LbMemoria")->isVisible());
    QVERIFY(calculadora().MeFita()->toPlainText().contains("42,00="));
}

void TesteCalculadora::arrastaParaCampoDeValor()
{
    TDBEdit* valor = form_->Edit("VR_ALIEN");
    // The dropped 2500,5 is written to the table as 2500.5 and redisplayed in the edit's money
    // format, 2.500,50.
    digita("2500,5");
    QVERIFY(arrasta(valor, valor->rect().center()));
    QCOMPARE(apura().campo("VR_ALIEN").comoNumero(), 2500.5);
    QCOMPARE(valor->text(), QString("2.500,50"));
    // A result is carried as well.
    digita("/3=");
    // 2.500,50 ÷ 3 = 833,50; the second drop replaces the value already in the edit.
    QCOMPARE(visor(), QString("833,50"));
    QVERIFY(arrasta(valor, valor->rect().center()));
    QCOMPARE(valor->text(), QString("833,50"));
}

void TesteCalculadora::transportarEClicarNumCampoDesabilitado()
{
    TDBEdit* valor = form_->Edit("VR_ALIEN");
    // With the edit disabled, the press after BtTransportar still ends transport mode but leaves
    // the 450.000,00 stored by init.
    valor->setEnabled(false);
    digita("10");
    clica("BtTransportar");
    QVERIFY(calculadora().Transportando());
    QLineEdit* display = calculadora().LlDisplay();
    // The press is sent to the display, at the edit's centre converted into the display's
    // coordinates.
    QTest::mousePress(display, Qt::LeftButton, {}, display->mapFromGlobal(valor->mapToGlobal(valor->rect().center())));
    QVERIFY(!calculadora().Transportando());
    QCOMPARE(apura().campo("VR_ALIEN").comoNumero(), 450000.0);

    valor->setEnabled(true);
    clica("BtTransportar");
    QTest::mousePress(display, Qt::LeftButton, {}, display->mapFromGlobal(valor->mapToGlobal(valor->rect().center())));
    QCOMPARE(apura().campo("VR_ALIEN").comoNumero(), 10.0);
}

void TesteCalculadora::colunaCalculadaRecusa()
{
    // Tab 2 shows the reduction grid of the 1985 row stored by init; a drop on column 2 is refused
    // and 120.000,00 remains, while column 1 takes the 30.
    QVERIFY(form_->Navegacao().MudaAba(2));
    TGCGrid* grade = form_->Reducao();
    QTRY_VERIFY(grade->isVisible());
    const auto celula = [grade](int coluna) { return grade->visualRect(grade->model()->index(0, coluna)).center(); };
    digita("30");
    QVERIFY(arrasta(grade, celula(2)));
    TTabela& reduc = form_->Estado().Tabela("TbGc_reduc");
    QCOMPARE(reduc.campo("VR_PARCELA").comoNumero(), 120000.0);
    QVERIFY(arrasta(grade, celula(1)));
    QCOMPARE(reduc.campo("VR_PARCELA").comoNumero(), 30.0);
}

void TesteCalculadora::celulaDoMesConferidaComoDigitada()
{
    QVERIFY(form_->Navegacao().MudaAba(3));
    TGradeMeses* meses = form_->Meses();
    QTRY_VERIFY(meses->isVisible());
    GradePrazo& grade = form_->Estado().SgPrazo();
    // Month rows are numbered from 1, while model rows start at 0, hence linha − 1.
    const auto celula = [meses](int linha, int coluna) {
        return meses->visualRect(meses->model()->index(linha - 1, coluna)).center();
    };
    digita("1234,5");
    // June follows the 15/05/2010 sale, so it takes 1.234,50; March comes before it and stays
    // empty.
    QVERIFY(arrasta(meses, celula(6, 1)));
    QCOMPARE(grade.Celula(6, 1), QString("1.234,50"));
    // A month before the sale takes nothing.
    QVERIFY(arrasta(meses, celula(3, 1)));
    QCOMPARE(grade.Celula(3, 1), QString());
    // A negative amount is refused as it is when typed.
    digita("s");
    // AceitaValor is true for July, so the cell left empty after the drop shows that the amount
    // was refused, not the place.
    QVERIFY(meses->AceitaValor(celula(7, 1)));
    QVERIFY(arrasta(meses, celula(7, 1)));
    QCOMPARE(grade.Celula(7, 1), QString());
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TesteCalculadora)
#include "TesteCalculadora.moc"
