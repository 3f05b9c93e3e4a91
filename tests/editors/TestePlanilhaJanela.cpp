// The average-cost spreadsheet window as the user reaches it from the cost
// page of a participation: the offer on entering the unit cost, the rows
// typed cell by cell, "Transportar" carrying the average into the cost
// row, the printed spreadsheet, the rows exported as typed, and the
// window's button opening the spreadsheet straight away.
#include "ApoioEditoresBens.h"
#include "ApoioJanelas.h"
#include "DiretorioTeste.h"

#include "editors/PlanilhaCustoMedio.h"
#include "editors/janelas/TFoGanparti.h"
#include "editors/janelas/TFoPlanilhaCustoMedio.h"
#include "editors/janelas/TGCGrid.h"
#include "print/ImpressaoPlanilha.h"
#include "print/TTelaGravada.h"
#include "records/Exportacao.h"
#include "store/Tabela.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <memory>

namespace {

// Types into the current cell of the grid and moves on with Enter.
void DigitaCelula(TGCGrid* grade, const QString& texto)
{
    QTest::keyClick(grade, texto.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The texts of a row of the grid, as shown.
QStringList TextosDaLinha(TGCGrid* grade, int linha)
{
    QStringList r;
    for (int c = 0; c < grade->Colunas(); ++c)
        r << grade->Modelo().Texto(linha, c);
    return r;
}

const QStringList kPlanilha[] = {
    {"1", "31/12/2009", "1000", "10000"},
    {"2", "15/03/2010", "500", "8000"},
    {"3", "20/06/2010", "600"},
};

}  // namespace

class TestePlanilhaJanela : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void digitadaETransportada();
    void botaoAbreSemPergunta();

private:
    void abreCustos();
    // Types the example in the window and checks it; false on a failure.
    void digitaPlanilha(TFoPlanilhaCustoMedio* janela, bool& feito);

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    QPointer<TFoAbGanho> lista_;
    QPointer<TFoGanparti> editor_;
};

void TestePlanilhaJanela::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfEditores}, {"NM_NOME", "MARIA DA SILVA"}});
    lista_ = AbreLista();
}

void TestePlanilhaJanela::cleanup()
{
    delete lista_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mensagens_.reset();
    dados_.reset();
}

// A new participation in shares, identified, on its cost page.
void TestePlanilhaJanela::abreCustos()
{
    lista_->SelecionaAba(TFoAbGanho::Participacao);
    lista_->Botao("BtNovoPS")->click();
    editor_ = lista_->findChild<TFoGanparti*>("FoGanparti");
    QVERIFY(editor_);
    editor_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor_));
    QVERIFY(Digita(editor_, "NM_ADQUIR", "JOSE DE SOUZA"));
    QVERIFY(Digita(editor_, "NR_ADQUIR", "52998224725"));
    QVERIFY(Digita(editor_, "NM_SOC", "INDUSTRIAS REUNIDAS SA"));
    QVERIFY(Digita(editor_, "NR_SOC", "11.222.333/0001-81"));
    QVERIFY(Digita(editor_, "DT_ALIEN", "20/06/2010"));
    QVERIFY(Digita(editor_, "VR_ALIEN", "30.000,00"));
    editor_->Prazo()->Botao(1)->click();
    editor_->Especie()->Botao(0)->click();
    QVERIFY(editor_->Navegacao().MudaAba(1));
    editor_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor_));
    editor_->Custos()->setFocus();
}

void TestePlanilhaJanela::digitaPlanilha(TFoPlanilhaCustoMedio* janela, bool& feito)
{
    QCOMPARE(janela->objectName(), QString("FoGanParti_Planilha"));
    QCOMPARE(janela->windowTitle(), QString("INDUSTRIAS REUNIDAS SA - Ações ordinárias nominativas"));
    TGCGrid* grade = janela->DBGrPlanilha();
    QTRY_VERIFY(grade->hasFocus());
    for (const QStringList& linha : kPlanilha)
        for (const QString& celula : linha)
            DigitaCelula(grade, celula);
    // Past the last cell of a row a new row was offered: the rows above
    // show what was typed and worked out while it waits.
    QCOMPARE(grade->Tabela()->estado(), EstadoTabela::Inserindo);
    QCOMPARE(TextosDaLinha(grade, 0),
             (QStringList{"Saldo", "31/12/2009", "1.000", "10.000,00", "", "", "1.000", "10.000,00", "10,0000"}));
    QCOMPARE(TextosDaLinha(grade, 1),
             (QStringList{"Aquisição/Bonificação", "15/03/2010", "500", "8.000,00", "", "", "1.500", "18.000,00",
                          "12,0000"}));
    QCOMPARE(TextosDaLinha(grade, 2),
             (QStringList{"Alienação", "20/06/2010", "", "", "600", "7.200,00", "900", "10.800,00", "12,0000"}));
    QVERIFY(mensagens_->mostradas.size() == 1);

    // The printed spreadsheet holds the rows at their lines.
    TTelaGravada tela(6600, 5100, 600);
    janela->Impressao()(tela);
    const GradePlanilhaImpressa g = GradePlanilha(tela);
    for (int i = 0; i < 3; ++i) {
        QStringList impressos;
        for (const OperacaoTela& o : tela.escritas())
            if (o.y == g.primeiraLinha + i * g.linha + (g.linha - tela.alturaTexto()) / 2)
                impressos << o.texto;
        QCOMPARE(impressos.value(0), (QStringList{"Saldo", "Aquisição/Bonif.", "Alienação"}[i]));
        QCOMPARE(impressos.value(8), QString(i == 0 ? "10,0000" : "12,0000"));
    }
    feito = true;
}

// Entering the unit cost offers the spreadsheet; "Sim" opens it, the rows
// are typed and "Transportar" puts 12 into the cost row, whose cost is
// then 600 × 12. The export writes the rows as typed.
void TestePlanilhaJanela::digitadaETransportada()
{
    abreCustos();
    TGCGrid* custos = editor_->Custos();
    bool feito = false;
    QuandoModalAparecer<TFoPlanilhaCustoMedio>([this, &feito](TFoPlanilhaCustoMedio* janela) {
        const auto fecha = qScopeGuard([janela, &feito] {
            if (feito)
                janela->BitBtnTransportar()->click();
            else
                janela->BitBtnCancelar()->click();
        });
        digitaPlanilha(janela, feito);
    });
    mensagens_->responde(BotaoSim);
    DigitaCelula(custos, "2");
    DigitaCelula(custos, "600");
    QVERIFY(feito);
    QCOMPARE(mensagens_->mostradas.value(0).titulo, QString("Custo Médio Unitário de Aquisição"));
    QVERIFY(mensagens_->textos().value(0).endsWith("Deseja usar a planilha eletrônica?"));
    QCOMPARE(custos->Modelo().Texto(0, 2), QString("12,0000"));
    QTest::keyClick(custos, Qt::Key_Return);
    QCOMPARE(TextoRotulo(editor_, "LaTotPs_Custo"), QString("7.200,00"));

    editor_->close();
    QTRY_VERIFY(!editor_);
    const QString pasta = dados_->pasta("exporta");
    QCOMPARE(ExportaContribuinte(kCpfEditores, pasta), SituacaoExportacao::Gravado);
    QFile arquivo(NomeArquivoExportacao(pasta, kCpfEditores));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QStringList planilha;
    for (const QByteArray& l : arquivo.readAll().split('\n'))
        if (l.startsWith("67"))
            planilha << QString::fromLatin1(l.mid(13, 112));
    // Item, kind, date, history; entry quantity, cost, coefficient and
    // updated cost; exit quantity and cost; balance quantity, value, average.
    QCOMPARE(planilha,
             (QStringList{
                 "01"
                 "2"
                 "31122009"
                 "1"
                 "0000001000"
                 "0000001000000"
                 "00000"
                 "0000000000000"
                 "0000000000"
                 "0000000000000"
                 "0000001000"
                 "0000001000000"
                 "0000000100000",
                 "01"
                 "2"
                 "15032010"
                 "2"
                 "0000000500"
                 "0000000800000"
                 "00000"
                 "0000000000000"
                 "0000000000"
                 "0000000000000"
                 "0000001500"
                 "0000001800000"
                 "0000000120000",
                 "01"
                 "2"
                 "20062010"
                 "3"
                 "0000000000"
                 "0000000000000"
                 "00000"
                 "0000000000000"
                 "0000000600"
                 "0000000720000"
                 "0000000900"
                 "0000001080000"
                 "0000000120000",
             }));
}

// The button opens the spreadsheet of the row's kind without the question;
// what was typed before is there again, and the cost carried is written.
void TestePlanilhaJanela::botaoAbreSemPergunta()
{
    abreCustos();
    TGCGrid* custos = editor_->Custos();
    mensagens_->responde(BotaoNao);
    DigitaCelula(custos, "1");
    DigitaCelula(custos, "100");
    QCOMPARE(mensagens_->mostradas.size(), 1);
    mensagens_->limpa();

    InsereLinha("GC_PLANI",
                {{"NR_CPF", kCpfEditores},
                 {"NR_ITEM", "01"},
                 {"CD_ESPECIE", 1},
                 {"CD_HISTORICO", "2"},
                 {"DT_AQUIS", "10/01/2010"},
                 {"VR_ENTRADA_QUANT", 3},
                 {"VR_ENTRADA_CUSTO", 10.0}});
    InsereLinha("GC_PLANI",
                {{"NR_CPF", kCpfEditores},
                 {"NR_ITEM", "01"},
                 {"CD_ESPECIE", 1},
                 {"CD_HISTORICO", "3"},
                 {"DT_AQUIS", "10/02/2010"},
                 {"VR_SAIDA_QUANT", 1}});
    bool visto = false;
    QuandoModalAparecer<TFoPlanilhaCustoMedio>([&visto](TFoPlanilhaCustoMedio* janela) {
        visto = janela->Planilha().Tabela().quantidade() == 2 &&
            TextosDaLinha(janela->DBGrPlanilha(), 1).mid(5) == QStringList{"3,33", "2", "6,66", "3,3333"};
        janela->BitBtnTransportar()->click();
    });
    editor_->BtPlanilha()->click();
    QVERIFY(visto);
    QVERIFY(mensagens_->mostradas.isEmpty());
    QCOMPARE(custos->Modelo().Texto(0, 2), QString("3,3333"));
    QCOMPARE(TextoRotulo(editor_, "LaTotPs_Custo"), QString("333,33"));
}

QTEST_MAIN(TestePlanilhaJanela)
#include "TestePlanilhaJanela.moc"
