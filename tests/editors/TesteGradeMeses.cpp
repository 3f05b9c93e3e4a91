// The month grid on screen, for the three layouts: which cells take input
// and look like it, the checks of a cell as the selection leaves it, the
// withholding of shares above the month's tax, the keys (Enter, the
// December wrap, Ctrl+Delete) and a value dropped on a cell.
#include "ApoioEstadoItem.h"
#include "ApoioJanelas.h"
#include "ApoioQuadro.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/ConferenciaGradePrazo.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/EstadoItemParticipacao.h"
#include "editors/GradePrazo.h"
#include "editors/janelas/DesenhaCelula.h"
#include "editors/janelas/TGradeMeses.h"
#include "shell/ServicoMensagens.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Seis is the movable-goods item with SgPrazo, Oito the participation with SgPrazo, and Nove the
// real-estate item with SgPrazoMP252.
enum Leiaute { Seis, Oito, Nove };

}  // namespace

// There is no init: each slot calls abre with its own layout and fields, and cleanup undoes it.
class TesteGradeMeses : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void celulasQueRecebemDigitacao_data();
    void celulasQueRecebemDigitacao();
    void conferenciaAoSairDaCelula_data();
    void conferenciaAoSairDaCelula();
    void recebidoAcimaDaVendaPedeConfirmacao();
    void retencaoAcimaDoImpostoDoMes();
    void enterEViradaDeDezembro();
    void ctrlDeleteGuardaOPercentual();
    void valorSoltoNaCelula();

private:
    // Loads an item of the layout and shows its grid with an edit box after it.
    void abre(Leiaute leiaute, const QVariantMap& campos);
    // The GradePrazo bound to the widget by abre. It is valid only after abre.
    GradePrazo& grade() const { return *grade_->Grade(); }
    // Selects the cell and types `texto` into it, as the user does.
    void digita(int linha, int coluna, const QString& texto);
    void tecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

    // Each pointer is rebuilt by abre and released by cleanup in reverse order.
    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    std::unique_ptr<QWidget> janela_;
    std::unique_ptr<EstadoItem> estado_;
    TGradeMeses* grade_ = nullptr;
    QLineEdit* outro_ = nullptr;
};

// Makes a fresh data directory and inserts item "01" of the layout's kind with `campos`. It then
// loads that item into the matching state and binds the widget to the state's grid. Real estate
// uses SgPrazoMP252, the other two kinds SgPrazo.
void TesteGradeMeses::abre(Leiaute leiaute, const QVariantMap& campos)
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    janela_ = std::make_unique<QWidget>();
    janela_->setWindowTitle("Alienação a prazo");
    grade_ = new TGradeMeses(janela_.get());
    outro_ = new QLineEdit(janela_.get());
    auto* layout = new QVBoxLayout(janela_.get());
    layout->addWidget(grade_);
    layout->addWidget(outro_);
    GradePrazo* g = nullptr;
    switch (leiaute) {
    case Seis: {
        InsereMovel(kCpfTeste, "01", campos);
        auto* e = new EstadoItemMovel;
        estado_.reset(e);
        e->CarregaItem(kCpfTeste, "01");
        g = &e->SgPrazo();
        break;
    }
    case Oito: {
        InsereParticipacao(kCpfTeste, "01", campos);
        auto* e = new EstadoItemParticipacao;
        estado_.reset(e);
        e->CarregaItem(kCpfTeste, "01");
        g = &e->SgPrazo();
        break;
    }
    case Nove: {
        InsereImovel(kCpfTeste, "01", campos);
        auto* e = new EstadoItemImovel;
        estado_.reset(e);
        e->CarregaItem(kCpfTeste, "01");
        g = &e->SgPrazoMP252();
        break;
    }
    }
    grade_->Vincula(estado_.get(), g);
    QVERIFY(MostraAtiva(janela_.get(), {900, 480}));
    grade_->setFocus(Qt::OtherFocusReason);
}

// A refused entry leaves the global EntradaValida false, so it is set back to true for the next
// slot.
void TesteGradeMeses::cleanup()
{
    janela_.reset();
    estado_.reset();
    mensagens_.reset();
    dados_.reset();
    EntradaValida = true;
}

void TesteGradeMeses::tecla(int k, Qt::KeyboardModifiers modificadores)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modificadores);
}

// The first character, pressed on the grid, opens the cell editor. The rest is typed into that
// editor. Only a Latin-1 first character works here.
void TesteGradeMeses::digita(int linha, int coluna, const QString& texto)
{
    QVERIFY(grade_->Seleciona(linha, coluna));
    QTest::keyClick(grade_, texto.at(0).toLatin1());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, texto.mid(1));
}

// digitaveis lists single-digit columns, so "125" means columns 1, 2 and 5 of an enabled month
// take input. Only columns up to 9 can be named this way.
void TesteGradeMeses::celulasQueRecebemDigitacao_data()
{
    QTest::addColumn<int>("leiaute");
    QTest::addColumn<QVariantMap>("campos");
    QTest::addColumn<QString>("digitaveis");  // columns of an enabled month that take input
    QTest::newRow("móveis, venda de 2010")
        << int(Seis) << QVariantMap{{"IN_PRAZO", "S"}, {"VR_ALIEN", 50000.0}} << "15";
    QTest::newRow("móveis, venda de 2009")
        << int(Seis) << QVariantMap{{"IN_PRAZO", "S"}, {"DT_ALIEN", "10/10/2009"}} << "125";
    QTest::newRow("ações de 2009") << int(Oito) << QVariantMap{{"IN_PRAZO", "S"}, {"DT_ALIEN", "10/10/2009"}} << "1257";
    QTest::newRow("quotas de 2009") << int(Oito)
                                    << QVariantMap{{"IN_PRAZO", "S"}, {"DT_ALIEN", "10/10/2009"}, {"IN_ESPECIE", "Q"}}
                                    << "127";
    QTest::newRow("imóvel, aplicação parcial de 2010")
        << int(Nove) << QVariantMap{{"IN_PRAZO", "S"}, {"IN_MP252", "P"}} << "18";
}

void TesteGradeMeses::celulasQueRecebemDigitacao()
{
    QFETCH(int, leiaute);
    QFETCH(QVariantMap, campos);
    QFETCH(QString, digitaveis);
    abre(Leiaute(leiaute), campos);
    if (leiaute == Oito && campos.value("IN_ESPECIE") == "Q")
        grade().DefineTag(GradePrazo::kTagQuotas);
    // Grid rows count months from 1, while the view's model rows start at 0, hence the index mes -
    // 1 below.
    const int mes = 10;
    for (int c = 1; c < grade().Colunas(); ++c) {
        const bool digitavel = digitaveis.contains(QString::number(c));
        QCOMPARE(grade_->TipoDaCelula(mes, c) != TipoCelula::Fixa, digitavel);
        // A click on a cell that takes no input leaves the selection where it was.
        const QPoint ponto = grade_->visualRect(grade_->model()->index(mes - 1, c)).center();
        QTest::mouseClick(grade_->viewport(), Qt::LeftButton, {}, ponto);
        if (digitavel)
            QCOMPARE(grade().ColunaSelecionada(), c);
        else
            QVERIFY(grade().ColunaSelecionada() != c || grade().LinhaSelecionada() != mes);
    }
    // The totals and the titles never take input.
    QCOMPARE(grade_->TipoDaCelula(GradePrazo::kLinhaTotais, 1), TipoCelula::Fixa);
    // Column 0 holds the month titles.
    QCOMPARE(grade_->TipoDaCelula(1, 0), TipoCelula::Fixa);
    // The totals row cannot be selected, and none of these checks may show a message.
    QVERIFY(!grade_->Seleciona(GradePrazo::kLinhaTotais, 1));
    QVERIFY(mensagens_->mostradas.isEmpty());
}

// Each row gives a column, a value refused on leaving the cell with its message, and a value then
// accepted.
void TesteGradeMeses::conferenciaAoSairDaCelula_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("recusado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("aceito");
    QTest::newRow("percentual de 101") << 2 << "101"
                                       << "Percentual excede a 100%."
                                       << "100";
    QTest::newRow("recebido negativo") << 1 << "-5"
                                       << "Este campo não aceita valor negativo."
                                       << "5";
    QTest::newRow("imposto pago negativo") << 5 << "-0,01"
                                           << "Este campo não aceita valor negativo."
                                           << "0,01";
}

// A refused value keeps the selection on month 4 and the raw text in the cell, and sets
// EntradaValida false. After the accepted value, Return moves off the column. A percentage is
// copied into all twelve months.
void TesteGradeMeses::conferenciaAoSairDaCelula()
{
    QFETCH(int, coluna);
    QFETCH(QString, recusado);
    QFETCH(QString, mensagem);
    QFETCH(QString, aceito);
    abre(Seis, {{"IN_PRAZO", "S"}, {"DT_ALIEN", "10/10/2009"}, {"VR_ALIEN", 90000.0}});
    digita(4, coluna, recusado);
    tecla(Qt::Key_Tab);
    QCOMPARE(mensagens_->textos(), QStringList{mensagem});
    QVERIFY(!EntradaValida);
    QCOMPARE(grade().LinhaSelecionada(), 4);
    QCOMPARE(grade().ColunaSelecionada(), coluna);
    QCOMPARE(grade().Celula(4, coluna), recusado);
    QVERIFY(QApplication::focusWidget() == grade_);
    // Leaving the grid is refused the same way.
    QVERIFY(!grade_->ConfirmaEntrada());

    digita(4, coluna, aceito);
    tecla(Qt::Key_Return);
    QVERIFY(EntradaValida);
    QVERIFY(grade().ColunaSelecionada() != coluna);
    if (coluna == 2)
        // One percentage for every month.
        for (int mes = 1; mes <= 12; ++mes)
            QCOMPARE(grade().Celula(mes, 2), QString("100,00"));
}

// 25000 received against a sale of 20000 asks for confirmation. The answer is queued before the
// key that raises the question. No keeps the cell open, and Yes accepts it and moves to column 2.
void TesteGradeMeses::recebidoAcimaDaVendaPedeConfirmacao()
{
    abre(Seis, {{"IN_PRAZO", "S"}, {"DT_ALIEN", "10/10/2009"}, {"VR_ALIEN", 20000.0}});
    digita(3, 1, "25000");
    mensagens_->responde(BotaoNao);
    tecla(Qt::Key_Tab);
    QCOMPARE(mensagens_->textos(), QStringList{"O valor recebido foi de R$ 25.000,00. Você confirma?"});
    QVERIFY(!EntradaValida);
    QCOMPARE(grade().ColunaSelecionada(), 1);
    mensagens_->responde(BotaoSim);
    tecla(Qt::Key_Tab);
    QVERIFY(EntradaValida);
    QCOMPARE(grade().ColunaSelecionada(), 2);
    QCOMPARE(grade().Celula(3, 1), QString("25.000,00"));
    QCOMPARE(grade().Celula(GradePrazo::kLinhaTotais, 1), QString("25.000,00"));
}

// After 10000 received and 10 per cent in month 5, column 4 shows 150,00. A withholding of 200
// above that is reset to 0,00 by the recalculation, along with column 6.
void TesteGradeMeses::retencaoAcimaDoImpostoDoMes()
{
    abre(Oito, {{"IN_PRAZO", "S"}, {"DT_ALIEN", "10/10/2009"}, {"VR_ALIEN", 90000.0}});
    digita(5, 1, "10000");
    tecla(Qt::Key_Tab);
    digita(5, 2, "10");
    tecla(Qt::Key_Tab);
    QCOMPARE(grade().Celula(5, 4), QString("150,00"));
    digita(5, 5, "200");
    tecla(Qt::Key_Tab);
    // The recalculation wipes a withholding above the month's tax due.
    QCOMPARE(grade().Celula(5, 5), QString("0,00"));
    QCOMPARE(grade().Celula(5, 6), QString("0,00"));

    // Such a withholding standing in the cell (no recalculation since) cannot
    // be edited.
    QVERIFY(grade_->Seleciona(5, 5));
    // DefineCelula writes without checks, so the too-large withholding stands. F2 then refuses to
    // open an editor, shows the message with AjudaImpostoPrazo and keeps focus on the grid.
    grade().DefineCelula(5, 5, "200,00");
    QTest::keyClick(grade_, Qt::Key_F2);
    QCOMPARE(mensagens_->textos(), QStringList{"O imposto na fonte não pode ser maior que o imposto devido no mês."});
    QCOMPARE(mensagens_->mostradas.last().contextoAjuda, AjudaImpostoPrazo);
    QVERIFY(QApplication::focusWidget() == grade_);
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));

    // 100,00 is within the month's 150,00, so F2 opens the editor with the cell's text.
    grade().DefineCelula(5, 5, "100,00");
    QTest::keyClick(grade_, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("100,00"));
}

// Sold in May 2010: Return from December column 1 goes to column 5. Tab from there wraps to May,
// the first month of the sale, rather than January. Shift+Tab from column 5 skips columns 2 to 4
// back to column 1.
void TesteGradeMeses::enterEViradaDeDezembro()
{
    // Sold in May 2010: January to April take nothing.
    abre(Seis, {{"IN_PRAZO", "S"}, {"DT_ALIEN", "15/05/2010"}, {"VR_ALIEN", 90000.0}});
    QVERIFY(!grade_->Seleciona(4, 1));
    QVERIFY(grade_->Seleciona(12, 1));
    tecla(Qt::Key_Return);
    QCOMPARE(grade().ColunaSelecionada(), 5);
    QCOMPARE(grade().LinhaSelecionada(), 12);
    tecla(Qt::Key_Tab);
    QCOMPARE(grade().LinhaSelecionada(), 5);
    QCOMPARE(grade().ColunaSelecionada(), 1);
    // Shift+Tab from the tax paid goes back over the computed columns.
    QVERIFY(grade_->Seleciona(6, 5));
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(grade().LinhaSelecionada(), 6);
    QCOMPARE(grade().ColunaSelecionada(), 1);
    // December's cell is checked on the way to the first month.
    digita(12, 5, "-1");
    tecla(Qt::Key_Tab);
    QCOMPARE(grade().LinhaSelecionada(), 12);
    QCOMPARE(mensagens_->textos(), QStringList{"Este campo não aceita valor negativo."});
}

// Ctrl+Delete asks before deleting, and Cancel keeps the month. Ok empties the received and paid
// cells and sets columns 3 and 4 to 0,00, but keeps the percentage 20,00.
void TesteGradeMeses::ctrlDeleteGuardaOPercentual()
{
    abre(Seis, {{"IN_PRAZO", "S"}, {"DT_ALIEN", "10/10/2009"}, {"VR_ALIEN", 90000.0}});
    digita(7, 1, "1000");
    tecla(Qt::Key_Tab);
    digita(7, 2, "20");
    tecla(Qt::Key_Tab);
    digita(7, 5, "30");
    tecla(Qt::Key_Tab);
    QVERIFY(grade_->Seleciona(7, 1));
    mensagens_->responde(BotaoCancelar);
    tecla(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(grade().Celula(7, 1), QString("1.000,00"));
    mensagens_->responde(BotaoOk);
    tecla(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(mensagens_->textos(), (QStringList{"Excluir informação?", "Excluir informação?"}));
    QCOMPARE(grade().Celula(7, 1), QString());
    QCOMPARE(grade().Celula(7, 5), QString());
    QCOMPARE(grade().Celula(7, 3), QString("0,00"));
    QCOMPARE(grade().Celula(7, 4), QString("0,00"));
    QCOMPARE(grade().Celula(7, 2), QString("20,00"));
}

// ponto takes a month and converts it to the model's row. Drops are refused before the sale month,
// on computed columns and on the percentage of a 2010 sale.
void TesteGradeMeses::valorSoltoNaCelula()
{
    abre(Seis, {{"IN_PRAZO", "S"}, {"DT_ALIEN", "15/05/2010"}, {"VR_ALIEN", 90000.0}});
    const auto ponto = [this](int linha, int coluna) {
        return grade_->visualRect(grade_->model()->index(linha - 1, coluna)).center();
    };
    QVERIFY(!grade_->AceitaValor(ponto(3, 1)));  // a month before the sale
    QVERIFY(!grade_->AceitaValor(ponto(6, 3)));  // the computed gain
    QVERIFY(!grade_->AceitaValor(ponto(6, 2)));  // the percentage of a 2010 sale
    QVERIFY(grade_->AceitaValor(ponto(6, 1)));
    // A drop is formatted as typed input and updates the totals row: "1234,5" gives "1.234,50".
    QVERIFY(grade_->SoltaValor(ponto(6, 1), "1234,5"));
    QCOMPARE(grade().Celula(6, 1), QString("1.234,50"));
    QCOMPARE(grade().Celula(GradePrazo::kLinhaTotais, 1), QString("1.234,50"));
    // A negative value dropped on month 7's tax paid is refused. The cell stays empty, and, unlike
    // a refused typed entry, EntradaValida stays true.
    QVERIFY(!grade_->SoltaValor(ponto(7, 5), "-2,00"));
    QCOMPARE(grade().Celula(7, 5), QString());
    QVERIFY(EntradaValida);
}

QTEST_MAIN(TesteGradeMeses)
#include "TesteGradeMeses.moc"
