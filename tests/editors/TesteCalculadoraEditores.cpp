// The calculator's value carried into the statement editors opened from
// the asset list: the sale value of each kind, a disabled input, the
// participation's cost grid with its worked-out column, and the month grid
// of an instalment sale, where a drop is checked as typing is.
#include "ApoioCalculadora.h"
#include "ApoioEditoresBens.h"
#include "ApoioJanelas.h"
#include "DiretorioTeste.h"

#include "editors/EstadoItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/GradePrazo.h"
#include "editors/janelas/TFoGanparti.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <QAbstractButton>
#include <QPointer>

#include <memory>

class TesteCalculadoraEditores : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void valorDeAlienacao_data();
    void valorDeAlienacao();
    void campoDesabilitadoRecusa();
    void colunaDoCustoCalculadaRecusa();
    void celulaDoMesConferidaComoDigitada();

private:
    EstadoItem& estado() const;

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    QPointer<TFoAbGanho> lista_;
    QPointer<QWidget> editor_;
};

void TesteCalculadoraEditores::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfEditores}, {"NM_NOME", "MARIA DA SILVA"}});
    lista_ = AbreLista();
    Calculadora() = EstadoCalculadora();
    AbreCalculadora(nullptr);
    QVERIFY(TFoCalcula::Instancia());
    // Clear of the editors, so an editor is what lies under the mouse.
    JanelaCalculadora().move(3000, 0);
}

void TesteCalculadoraEditores::cleanup()
{
    FechaCalculadora();
    QTRY_VERIFY(!CalculadoraAberta());
    delete lista_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mensagens_.reset();
    dados_.reset();
}

EstadoItem& TesteCalculadoraEditores::estado() const
{
    if (auto* imovel = qobject_cast<TFoGanimove*>(editor_))
        return imovel->Estado();
    return static_cast<TFoEditorBem*>(editor_.data())->Estado();
}

void TesteCalculadoraEditores::valorDeAlienacao_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("tabela");
    QTest::newRow("imóvel") << int(TFoAbGanho::Imovel) << "BtNovoImovel"
                            << "TbGc_apura";
    QTest::newRow("móvel") << int(TFoAbGanho::Movel) << "SbNovoMov"
                           << "TbGc_apura";
    QTest::newRow("participação") << int(TFoAbGanho::Participacao) << "BtNovoPS"
                                  << "TbGc_parti";
}

// The sale value dropped on the identification page is written as typed
// and shown in the editor's format.
void TesteCalculadoraEditores::valorDeAlienacao()
{
    QFETCH(int, tipo);
    QFETCH(QString, botao);
    QFETCH(QString, tabela);
    editor_ = AbreEditorPeloBotao(lista_, TFoAbGanho::Tipo(tipo), botao.toLatin1().constData());
    QVERIFY(editor_);
    TDBEdit* valor = EditDoEditor(editor_, "VR_ALIEN");
    QVERIFY(valor->isVisible());
    DigitaNaCalculadora("35000,01");
    QVERIFY(ArrastaVisor(valor, valor->rect().center()));
    QCOMPARE(estado().Tabela(tabela).campo("VR_ALIEN").comoNumero(), 35000.01);
    QCOMPARE(valor->text(), QString("35.000,01"));
    // A result is carried as well, over the value there.
    DigitaNaCalculadora("*2=");
    QVERIFY(ArrastaVisor(valor, valor->rect().center()));
    QCOMPARE(estado().Tabela(tabela).campo("VR_ALIEN").comoNumero(), 70000.02);
    QVERIFY(mensagens_->textos().isEmpty());
}

// A disabled input of the editor takes nothing, dragged or clicked after
// "&Transportar".
void TesteCalculadoraEditores::campoDesabilitadoRecusa()
{
    editor_ = AbreEditorPeloBotao(lista_, TFoAbGanho::Movel, "SbNovoMov");
    QVERIFY(editor_);
    TDBEdit* valor = EditDoEditor(editor_, "VR_ALIEN");
    valor->setEnabled(false);
    DigitaNaCalculadora("10");
    QVERIFY(ArrastaVisor(valor, valor->rect().center()));
    QVERIFY(estado().Tabela("TbGc_apura").campo("VR_ALIEN").vazio());
    QTest::mouseClick(JanelaCalculadora().Botao("BtTransportar"), Qt::LeftButton);
    QVERIFY(JanelaCalculadora().Transportando());
    QLineEdit* display = JanelaCalculadora().LlDisplay();
    QTest::mousePress(display, Qt::LeftButton, {}, display->mapFromGlobal(valor->mapToGlobal(valor->rect().center())));
    QVERIFY(!JanelaCalculadora().Transportando());
    QVERIFY(estado().Tabela("TbGc_apura").campo("VR_ALIEN").vazio());
    QVERIFY(valor->text().isEmpty());
}

// The cost of a row is worked out from its quantity and unit cost: a drop
// there is refused; one on the unit cost is taken and the cost and the
// total follow.
void TesteCalculadoraEditores::colunaDoCustoCalculadaRecusa()
{
    editor_ = AbreEditorPeloBotao(lista_, TFoAbGanho::Participacao, "BtNovoPS");
    auto* editor = qobject_cast<TFoGanparti*>(editor_);
    QVERIFY(editor);
    IdentificaParticipacao(editor, "Q", "50.000,00");
    QVERIFY(editor->Navegacao().MudaAba(1));
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    TGCGrid* custos = editor->Custos();
    custos->setFocus();
    DigitaCusto(*mensagens_, custos, {"4", "10", "1000"});
    QCOMPARE(TextoRotulo(editor, "LaTotPs_Custo"), QString("10.000,00"));

    const auto indice = [custos](int coluna) { return custos->model()->index(0, coluna); };
    const auto celula = [custos, indice](int coluna) { return custos->visualRect(indice(coluna)).center(); };
    DigitaNaCalculadora("123");
    QVERIFY(!custos->AceitaValor(celula(3)));
    QVERIFY(ArrastaVisor(custos, celula(3)));
    QCOMPARE(indice(3).data().toString(), QString("10.000,00"));
    QCOMPARE(TextoRotulo(editor, "LaTotPs_Custo"), QString("10.000,00"));

    DigitaNaCalculadora("C2000");
    QVERIFY(ArrastaVisor(custos, celula(2)));
    QCOMPARE(indice(2).data().toString(), QString("2.000,0000"));
    QCOMPARE(indice(3).data().toString(), QString("20.000,00"));
    // The row is posted as a typed one is, when it is left.
    QVERIFY(editor->Navegacao().MudaAba(2));
    QCOMPARE(TextoRotulo(editor, "LaTotPs_Custo"), QString("20.000,00"));
}

// The month grid of a 2008 instalment sale of 10.000,00: a receipt dropped
// is taken, a percentage dropped goes to every month as a typed one does, a
// computed column takes nothing, and a percentage above 100 is refused with
// the message typing it gives, the cell keeping its value.
void TesteCalculadoraEditores::celulaDoMesConferidaComoDigitada()
{
    editor_ = AbreEditorPeloBotao(lista_, TFoAbGanho::Movel, "SbNovoMov");
    auto* editor = qobject_cast<TFoGanbmove*>(editor_);
    QVERIFY(editor);
    IdentificaMovel(editor, "10.000,00", "10/06/2008");
    RoteiroModais roteiro;
    roteiro.quando<QDialog>([](QDialog* d) { d->findChild<QPushButton*>("BtSim")->click(); });
    QVERIFY(editor->Navegacao().MudaAba(2));
    QCOMPARE(editor->Navegacao().PaginaAtual(), 2);
    TGradeMeses* meses = editor->Meses();
    QTRY_VERIFY(meses->isVisible());
    GradePrazo& grade = editor->Estado().SgPrazo();
    const auto celula = [meses](int linha, int coluna) {
        return meses->visualRect(meses->model()->index(linha - 1, coluna)).center();
    };

    DigitaNaCalculadora("1000");
    QVERIFY(ArrastaVisor(meses, celula(3, 1)));
    QCOMPARE(grade.Celula(3, 1), QString("1.000,00"));
    DigitaNaCalculadora("C40");
    QVERIFY(ArrastaVisor(meses, celula(3, 2)));
    QCOMPARE(grade.Celula(7, 2), grade.Celula(3, 2));
    QCOMPARE(grade.Celula(3, 3), QString("400,00"));
    QVERIFY(!meses->AceitaValor(celula(3, 3)));
    QVERIFY2(mensagens_->textos().isEmpty(), qPrintable(mensagens_->textos().join(u'|')));

    const QString percentual = grade.Celula(3, 2);
    DigitaNaCalculadora("C150");
    QVERIFY(ArrastaVisor(meses, celula(3, 2)));
    QCOMPARE(mensagens_->textos().size(), 1);
    QCOMPARE(grade.Celula(3, 2), percentual);
    QCOMPARE(grade.Celula(3, 3), QString("400,00"));
}

QTEST_MAIN(TesteCalculadoraEditores)
#include "TesteCalculadoraEditores.moc"
