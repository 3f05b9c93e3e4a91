// The dialogs of the real-estate editor, answered as the user answers them:
// the answers land in the item's fields, the breakdowns in their rows, and
// each refuses what it must (no answer, a total that misses the cost, an
// amount above the sale value). Also the exemption questions asked for a
// sale value, and what all the dialogs share (caption, no close button).
#include "ApoioEstadoItem.h"
#include "ApoioJanelas.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "RoteiroModais.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EventosDesdobramento.h"
#include "editors/janelas/CabecalhoGrade.h"
#include "editors/janelas/TDBGrade.h"
#include "editors/janelas/TDBMemo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoAplicMP252.h"
#include "editors/janelas/TFoDatalien.h"
#include "editors/janelas/TFoDialcoef.h"
#include "editors/janelas/TFoDialred.h"
#include "editors/janelas/TFoDialreforma.h"
#include "editors/janelas/TFoLimimov.h"
#include "editors/janelas/TFoLimqual.h"
#include "editors/janelas/VerificaIsencoes.h"
#include "store/Campo.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Acao = std::function<void(QDialog*)>;

// Answers the modal dialogs as they come up, one action each, in order,
// each on its dialog made active (the keys go where the user's would);
// records the object name of every dialog answered, and closes any dialog
// that comes after the last action.
class Roteiro {
public:
    // One handler is registered per action, in order, and then a last one catches anything
    // further.
    explicit Roteiro(const QList<Acao>& acoes)
    {
        for (const Acao& acao : acoes)
            roteiro_.quando<QDialog>([this, acao](QDialog* d) {
                vistos << d->objectName();
                d->activateWindow();
                // If the dialog never becomes active, it is rejected so its modal call returns;
                // QFAIL then leaves the handler, and the action is not run.
                if (!QTest::qWaitForWindowActive(d)) {
                    d->done(QDialog::Rejected);
                    QFAIL(qPrintable(d->objectName() + " não ficou ativo"));
                }
                acao(d);
            });
        // Registered after the actions, it records any further dialog as "inesperado" plus its
        // name and rejects it, so a test comparing vistos fails instead of hanging.
        roteiro_.quando<QDialog>([this](QDialog* d) {
            vistos << "inesperado " + d->objectName();
            d->done(QDialog::Rejected);
        });
    }

    QStringList vistos;

private:
    RoteiroModais roteiro_;
};

// The first radio group in the dialog; the dialogs here have one answer group each.
TDBRadioGroup* Grupo(QDialog* d) { return d->findChild<TDBRadioGroup*>(); }

// Every dialog's OK button is found by the object name OKBtn.
void Ok(QDialog* d) { d->findChild<QPushButton*>("OKBtn")->click(); }

// Clicks answer `indice` and OK.
Acao Responde(int indice)
{
    return [indice](QDialog* d) {
        Grupo(d)->Botao(indice)->click();
        Ok(d);
    };
}

// Types into the grid's current cell and moves on with Enter.
void DigitaNaGrade(TDBGrade* grade, const QString& texto)
{
    // The first character sent to the grid opens its cell editor; the rest go to that editor,
    // which now has the focus. toLatin1 limits the first character to Latin-1.
    QTest::keyClick(grade, texto.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
    // Enter commits the cell and moves to the next one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

}  // namespace

class TesteDialogosEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reducaoRespondidaDuasVezes_data();
    void reducaoRespondidaDuasVezes();
    void desdobramentoAnualConfereOTotal();
    void desdobramentoMensalViraOCusto();
    void desdobramentosMostramOsTitulosInteiros_data();
    void desdobramentosMostramOsTitulosInteiros();
    void avisoDeAlienacaoAnterior_data();
    void avisoDeAlienacaoAnterior();
    void aplicacaoParcialAPrazo();
    void pequenoValorExigeResposta();
    void isencoesPeloValorDaVenda_data();
    void isencoesPeloValorDaVenda();
    void semBotaoDeFechar();

private:
    void carrega(const QVariantMap& campos);
    TTabela& imove() const { return estado_->TabelaItem(); }

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    std::unique_ptr<EstadoItemImovel> estado_;
};

void TesteDialogosEditor::init()
{
    // No item is loaded here; each test calls carrega with the fields it needs.
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
}

void TesteDialogosEditor::cleanup()
{
    estado_.reset();
    mensagens_.reset();
    dados_.reset();
}

void TesteDialogosEditor::carrega(const QVariantMap& campos)
{
    // The row is inserted before the state loads it.
    InsereImovel(kCpfTeste, "01", campos);
    estado_ = std::make_unique<EstadoItemImovel>();
    estado_->CarregaItem(kCpfTeste, "01");
    // Hooks the breakdown events to the state. The lambda tells them whether the annual breakdown
    // dialog is open.
    LigaEventosDesdobramento(*estado_, nullptr, [] { return TFoDialcoef::Aberto(); });
}

void TesteDialogosEditor::reducaoRespondidaDuasVezes_data()
{
    // respostas lists the button clicked for each question the one dialog asks in turn; p1 and p2
    // are the answers then stored.
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    // Answer 0 to the first question stores S and ends the dialog, so the second question is never
    // asked and IN_P2 stays empty.
    QTest::newRow("obras depois de 1988") << QList<int>{0} << int(QDialog::Accepted) << "S"
                                          << "";
    QTest::newRow("adquirido em partes") << QList<int>{1, 0} << int(QDialog::Accepted) << "N"
                                         << "S";
    // No to both rejects the dialog, yet both N answers are stored.
    QTest::newRow("nenhum dos dois") << QList<int>{1, 1} << int(QDialog::Rejected) << "N"
                                     << "N";
}

void TesteDialogosEditor::reducaoRespondidaDuasVezes()
{
    QFETCH(QList<int>, respostas);
    QFETCH(int, resultado);
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    // A 1980 acquisition, with both answers empty so the questions are asked.
    carrega({{"DT_AQUIS", "10/03/1980"}, {"IN_P1", QVariant()}, {"IN_P2", QVariant()}});
    QStringList memos;
    // One showing of the dialog asks every question in turn. The memo's first line is read before
    // each answer to see which question is up. The Roteiro lives only for the call and is deleted
    // after it.
    auto* roteiro = new Roteiro({[&](QDialog* d) {
        auto* dialogo = static_cast<TFoDialred*>(d);
        for (int r : respostas) {
            memos << dialogo->Memo().Linhas().first();
            Grupo(d)->Botao(r)->click();
            Ok(d);
        }
    }});
    QCOMPARE(PerguntaReducao(imove()), resultado);
    delete roteiro;
    QCOMPARE(memos.first(), QString("   Houve   no  imóvel  alienado  edificação, ampliação ou reforma"));
    if (memos.size() > 1)
        QCOMPARE(memos.last(), QString("     Trata-se de imóvel constituído de partes adquiridas em datas dife-"));
    QCOMPARE(imove().campo("IN_P1").comoTexto(), p1);
    QCOMPARE(imove().campo("IN_P2").comoTexto(), p2);
    // Each OK posted the answers.
    QCOMPARE(imove().estado(), EstadoTabela::Navegando);
    // The answer reached the stored GC_IMOVE row, not only the table in memory.
    QCOMPARE(LinhasGravadas("GC_IMOVE", FiltroDoContribuinte(kCpfTeste)).first().value("IN_P1").toString(), p1);
}

void TesteDialogosEditor::desdobramentoAnualConfereOTotal()
{
    carrega({{"DT_AQUIS", "10/03/1980"}, {"IN_REFORMA", "N"}});
    TTabela& reduc = estado_->Tabela("TbGc_reduc");
    QString rotulo;
    QString totalFinal;
    auto* roteiro = new Roteiro({[&](QDialog* d) {
        auto* dialogo = static_cast<TFoDialcoef*>(d);
        rotulo = dialogo->LaCustoTotal()->text();
        TDBGrade& grade = dialogo->Grade();
        grade.setFocus(Qt::OtherFocusReason);
        // Year 85 with 60.000,00, then year 1990 with 40.001,50, typed cell by cell.
        DigitaNaGrade(&grade, "85");
        DigitaNaGrade(&grade, "60000");
        DigitaNaGrade(&grade, "1990");
        DigitaNaGrade(&grade, "40001,50");
        // 100.001,50 misses the cost by more than R$ 1,00.
        Ok(d);
        QCOMPARE(mensagens_->textos(), QStringList{"Total do Desdobramento difere do custo total de aquisição."});
        QVERIFY(dialogo->isVisible());
        QCOMPARE(dialogo->LaTotDesdobramento()->text(), QString("100.001,50"));
        // 100.000,50 is close enough.
        grade.VaiParaLinha(1);
        grade.SelecionaColuna(1);
        DigitaNaGrade(&grade, "40000,50");
        Ok(d);
        totalFinal = dialogo->LaTotDesdobramento()->text();
    }});
    // The acquisition cost passed in is the 100.000,00 the label shows.
    QCOMPARE(DesdobraCustoAnual(reduc, 100000.00), int(QDialog::Accepted));
    delete roteiro;
    QCOMPARE(rotulo, QString("O custo total de aquisição foi R$ 100.000,00."));
    QCOMPARE(totalFinal, QString("100.000,50"));
    const QList<QVariantMap> linhas = LinhasGravadas("GC_REDUC", FiltroDoContribuinte(kCpfTeste));
    QCOMPARE(linhas.size(), 2);
    // The two-digit year 85 was stored as 1985.
    QCOMPARE(linhas[0].value("NR_ANO").toString(), QString("1985"));
    QCOMPARE(linhas[1].value("NR_ANO").toString(), QString("1990"));
    QCOMPARE(linhas[1].value("VR_PARCELA").toDouble(), 40000.50);
    // The open flag is cleared once the dialog has closed.
    QVERIFY(!TFoDialcoef::Aberto());
}

void TesteDialogosEditor::desdobramentoMensalViraOCusto()
{
    carrega({{"DT_AQUIS", "10/03/1997"}, {"IN_REFORMA", "S"}});
    TTabela& reforma = estado_->Tabela("TbGc_reforma");
    auto* roteiro = new Roteiro({[&](QDialog* d) {
        TDBGrade& grade = static_cast<TFoDialreforma*>(d)->Grade();
        grade.setFocus(Qt::OtherFocusReason);
        // Year 98, then month 13, which is refused.
        DigitaNaGrade(&grade, "98");
        DigitaNaGrade(&grade, "13");
        // The month is refused: the cell stays open.
        QCOMPARE(mensagens_->textos(), QStringList{"Mês Inválido."});
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // The editor left open by the refusal takes the corrected month 6.
        editor->setText("6");
        QTest::keyClick(editor, Qt::Key_Return);
        DigitaNaGrade(&grade, "50000");
        // A second row: year 99, month 1, 25.000,25.
        DigitaNaGrade(&grade, "99");
        DigitaNaGrade(&grade, "1");
        DigitaNaGrade(&grade, "25000,25");
        Ok(d);
    }});
    QCOMPARE(DesdobraCustoMensal(reforma), int(QDialog::Accepted));
    delete roteiro;
    QCOMPARE(LinhasGravadas("GC_REFORMA", FiltroDoContribuinte(kCpfTeste)).size(), 2);
    // The breakdown becomes the cost: 50.000,00 + 25.000,25 = 75.000,25 in VR_PAGO.
    QCOMPARE(estado_->Tabela("TbGc_apura").campo("VR_PAGO").comoNumero(), 75000.25);

    // Cancel makes the call return Rejected.
    auto* cancela = new Roteiro({[](QDialog* d) { static_cast<TFoDialreforma*>(d)->BtCancelar()->click(); }});
    QCOMPARE(DesdobraCustoMensal(reforma), int(QDialog::Rejected));
    delete cancela;
}

void TesteDialogosEditor::desdobramentosMostramOsTitulosInteiros_data()
{
    // With 30 rows, the rows overflow the grid and the vertical scroll bar shows.
    QTest::addColumn<bool>("mensal");
    QTest::addColumn<int>("linhas");
    QTest::newRow("anual") << false << 3;
    QTest::newRow("anual com barra de rolagem") << false << 30;
    QTest::newRow("mensal") << true << 3;
    QTest::newRow("mensal com barra de rolagem") << true << 30;
}

// Every column title shows on its lines at its column's width, the columns
// fit the grid beside its vertical scroll bar, and no horizontal scroll
// bar appears, however many rows there are.
void TesteDialogosEditor::desdobramentosMostramOsTitulosInteiros()
{
    QFETCH(bool, mensal);
    QFETCH(int, linhas);
    // Rows are stored before the item loads, so the dialog opens with them. Each has a large
    // amount, to widen the value column.
    for (int i = 1; i <= linhas; ++i) {
        QVariantMap linha = {{"NR_CPF", kCpfTeste},
                             {"NR_ITEM", "01"},
                             {"NR_ORDEM", i},
                             {"NR_ANO", QString::number(1950 + i)},
                             {"VR_PARCELA", 123456789.12}};
        if (mensal)
            linha.insert("NR_MES", "06");
        InsereLinha(mensal ? "GC_REFORMA" : "GC_REDUC", linha);
    }
    carrega({{"DT_AQUIS", "10/03/1980"}, {"IN_REFORMA", mensal ? "S" : "N"}});
    TTabela& tabela = estado_->Tabela(mensal ? "TbGc_reforma" : "TbGc_reduc");
    // Moves to the first row before the dialog opens.
    tabela.primeiro();
    bool barraHorizontal = true;
    bool titulosCabem = false;
    int colunas = 0;
    QStringList cortados;
    bool assentada = false;
    auto* roteiro = new Roteiro({[&](QDialog* d) {
        TDBGrade& grade = static_cast<TFoDesdobramento*>(d)->Grade();
        // The grid laid out for its rows: the title row as tall as its
        // titles' lines (the grid learns it from a queued call), the vertical
        // scroll bar there when the rows overflow. The dialog never goes
        // idle, so that is what is waited for: its total and its rows reload
        // each other from deferred calls while it is up.
        assentada = QTest::qWaitFor([&grade] {
            const QHeaderView& cabecalho = grade.Cabecalho();
            const int ultima = grade.Modelo().rowCount() - 1;
            // The rows overflow when the last row's bottom is below the viewport; with no rows
            // they never do.
            const bool transbordam =
                ultima >= 0 && grade.rowViewportPosition(ultima) + grade.rowHeight(ultima) > grade.viewport()->height();
            // Settled when the title row has its final height and the vertical bar's visibility
            // matches the overflow.
            return cabecalho.height() == std::max(cabecalho.minimumHeight(), cabecalho.sizeHint().height()) &&
                grade.verticalScrollBar()->isVisible() == transbordam;
        });
        barraHorizontal = grade.horizontalScrollBar()->isVisible();
        titulosCabem = grade.Cabecalho().TitulosCabem();
        colunas = grade.Colunas();
        // Titles are measured in bold, with 4 pixels of margin per column.
        QFont negrito = grade.Cabecalho().font();
        negrito.setBold(true);
        const QFontMetrics medidas(negrito);
        int soma = 0;
        for (int c = 0; c < grade.Colunas(); ++c) {
            const int largura = grade.columnWidth(c);
            soma += largura;
            for (const QString& linha : grade.Modelo().headerData(c, Qt::Horizontal).toString().split(u'\n'))
                if (medidas.horizontalAdvance(linha) > largura - 4)
                    cortados << linha;
        }
        // The column widths together must fit within the viewport beside the vertical bar.
        if (soma > grade.viewport()->width())
            cortados << QStringLiteral("colunas mais largas que a grade");
        // Closes without saving; only the layout is checked.
        static_cast<TFoDesdobramento*>(d)->BtCancelar()->click();
    }});
    if (mensal)
        DesdobraCustoMensal(tabela);
    else
        DesdobraCustoAnual(tabela, 1000);
    delete roteiro;
    QVERIFY(assentada);
    // The monthly grid has a month column the annual one lacks: 3 columns against 2.
    QCOMPARE(colunas, mensal ? 3 : 2);
    QCOMPARE(cortados, QStringList());
    QVERIFY(titulosCabem);
    QVERIFY(!barraHorizontal);
}

void TesteDialogosEditor::avisoDeAlienacaoAnterior_data()
{
    QTest::addColumn<QDate>("alienacao");
    QTest::addColumn<bool>("paragrafoDaOpcao");
    // A sale on 16/06/2005 brings the option paragraph; a sale one day earlier does not.
    QTest::newRow("16/06/2005") << QDate(2005, 6, 16) << true;
    QTest::newRow("15/06/2005") << QDate(2005, 6, 15) << false;
}

void TesteDialogosEditor::avisoDeAlienacaoAnterior()
{
    QFETCH(QDate, alienacao);
    QFETCH(bool, paragrafoDaOpcao);
    QStringList linhas;
    bool fechouComEsc = true;
    auto* roteiro = new Roteiro({[&](QDialog* d) {
        auto* dialogo = static_cast<TFoDatalien*>(d);
        linhas = dialogo->Memo().Linhas();
        // Escape must not close this dialog; whether it did is recorded before Sim is clicked.
        QTest::keyClick(d, Qt::Key_Escape);
        fechouComEsc = !d->isVisible();
        dialogo->BtSim()->click();
    }});
    // With true as the first argument and Sim clicked, the call returns false.
    QVERIFY(!AvisoAlienacaoAnterior(true, alienacao));
    delete roteiro;
    QVERIFY(!fechouComEsc);
    QCOMPARE(linhas.first(), QString("             No caso de alienação a prazo/prestação efetuada até  31/12/2009,"));
    QCOMPARE(linhas.contains("informada no programa ZELT referente ao ano da alienação."), paragrafoDaOpcao);
    // Without the option paragraph, the last line keeps its leading blanks.
    QCOMPARE(linhas.last(),
             paragrafoDaOpcao ? QString("Você deseja prosseguir?") : QString("             Você deseja prosseguir?"));

    auto* nao = new Roteiro({[](QDialog* d) { static_cast<TFoDatalien*>(d)->BtNao()->click(); }});
    // With false as the first argument and Não clicked, it returns true.
    QVERIFY(AvisoAlienacaoAnterior(false, alienacao));
    delete nao;
}

void TesteDialogosEditor::aplicacaoParcialAPrazo()
{
    // A sale in instalments with no application answer yet, sold for 300.000,00.
    carrega({{"IN_PRAZO", "S"}, {"IN_MP252", QVariant()}, {"VR_ALIEN", 300000.00}});
    bool visivelComParcial = false;
    bool visivelComTotal = true;
    auto* roteiro = new Roteiro({[&](QDialog* d) {
        auto* dialogo = static_cast<TFoAplicMP252*>(d);
        // OK with no answer is refused, and the dialog stays up.
        Ok(d);
        QCOMPARE(mensagens_->textos(), QStringList{"Não houve resposta para a pergunta."});
        QVERIFY(d->isVisible());
        Grupo(d)->Botao(0)->click();
        // The applied amount shows only for answer 1, the partial application.
        visivelComTotal = dialogo->VrAplicado()->isVisible();
        Grupo(d)->Botao(1)->click();
        visivelComParcial = dialogo->VrAplicado()->isVisible();
        // One cent above the 300.000,00 sale value is refused.
        dialogo->VrAplicado()->setText("300000,01");
        Ok(d);
        QCOMPARE(mensagens_->textos().last(),
                 QString("O valor aplicado na aquisição de imóvel residencial não pode ser maior que o valor de "
                         "alienação."));
        QVERIFY(d->isVisible());
        dialogo->VrAplicado()->setText("120000");
        Ok(d);
    }});
    PerguntaAplicacao(*estado_);
    delete roteiro;
    QVERIFY(!visivelComTotal);
    QVERIFY(visivelComParcial);
    QCOMPARE(imove().campo("IN_MP252").comoTexto(), QString("P"));
    // The typed 120.000,00 is kept as the applied amount.
    QCOMPARE(estado_->ValorAplicadoDigitado(), 120000.0);
}

void TesteDialogosEditor::pequenoValorExigeResposta()
{
    carrega({{"IN_BAIXO", QVariant()}});
    QStringList textos;
    bool abertoDuasVezes = false;
    auto* roteiro = new Roteiro({[&](QDialog* d) {
        auto* dialogo = static_cast<TFoLimqual*>(d);
        textos << dialogo->LaIsencao()->text() << dialogo->LaPergunta()->text();
        // Never asked twice at once.
        PerguntaPequenoValor(estado_->TabelaItem(), 1, 3);
        abertoDuasVezes = QApplication::activeModalWidget() != d;
        Ok(d);
        QCOMPARE(mensagens_->textos(), QStringList{"Não houve resposta para a pergunta."});
        Grupo(d)->Botao(1)->click();
        Ok(d);
    }});
    // With 3 as the first argument, the question names Mar/2010.
    PerguntaPequenoValor(imove(), 3, 3);
    delete roteiro;
    QVERIFY(!abertoDuasVezes);
    QVERIFY(textos[0].contains("cujo preço unitário de alienação, no mês de sua efetivação, seja igual ou inferior a "
                               "R$ 20.000,00."));
    QCOMPARE(textos[1],
             QString("     O valor do conjunto dos bens ou direitos da mesma natureza, que  você  alienou  "
                     "em Mar/2010, é superior a R$ 20.000,00?"));
    // Answer 1 is stored as N.
    QCOMPARE(imove().campo("IN_BAIXO").comoTexto(), QString("N"));
}

void TesteDialogosEditor::isencoesPeloValorDaVenda_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QStringList>("perguntas");
    // For 300.000,00, answer 0 ends the questions after FoLimimov1; answer 1 goes on to
    // FoLimimov2.
    QTest::newRow("300.000,00, outro imóvel") << 300000.0 << QList<int>{0} << QStringList{"FoLimimov1"};
    QTest::newRow("300.000,00, nenhum outro")
        << 300000.0 << QList<int>{1, 1} << QStringList{"FoLimimov1", "FoLimimov2"};
    // 30.000,00 asks only the small-value question; 500.000,00 asks nothing.
    QTest::newRow("30.000,00") << 30000.0 << QList<int>{1} << QStringList{"FoLimqual"};
    QTest::newRow("500.000,00") << 500000.0 << QList<int>{} << QStringList{};
}

void TesteDialogosEditor::isencoesPeloValorDaVenda()
{
    QFETCH(double, valor);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, perguntas);
    carrega({{"VR_ALIEN", valor}, {"IN_OUTRIMO", QVariant()}, {"IN_OUTRALI", QVariant()}});
    QList<Acao> acoes;
    for (int r : respostas)
        acoes << Responde(r);
    auto* roteiro = new Roteiro(acoes);
    VerificaIsencoes(*estado_);
    // No question left for later.
    QVERIFY(EsperaOcioso());
    // The dialogs asked must be exactly these, in order. An extra dialog would be recorded as
    // "inesperado" and fail the comparison.
    QCOMPARE(roteiro->vistos, perguntas);
    delete roteiro;
    // The first answer lands in IN_OUTRIMO: 0 gives S, 1 gives N.
    if (perguntas.contains("FoLimimov1"))
        QCOMPARE(imove().campo("IN_OUTRIMO").comoTexto(), respostas.first() == 0 ? QString("S") : QString("N"));
}

void TesteDialogosEditor::semBotaoDeFechar()
{
    carrega({});
    QStringList titulos;
    QList<bool> fechaveis;
    const auto anota = [&](QDialog* d) {
        titulos << d->windowTitle();
        // Records whether the title bar offers a close button.
        fechaveis << d->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        d->close();
        // If close() hid the dialog, it counts as closable even without the button.
        if (!d->isVisible())
            fechaveis.last() = true;
        // Ends each dialog as accepted, so the call that opened it returns.
        static_cast<TFoDialogoEditor*>(d)->Fecha(QDialog::Accepted);
    };
    // One action for each of the five dialogs opened below, in order.
    auto* roteiro = new Roteiro({anota, anota, anota, anota, anota});
    PerguntaReducao(imove());
    PerguntaOutroImovel(imove());
    PerguntaAplicacao(*estado_);
    DesdobraCustoAnual(estado_->Tabela("TbGc_reduc"), 1000);
    AvisoAlienacaoAnterior(false, QDate(2009, 1, 1));
    delete roteiro;
    QCOMPARE(titulos,
             (QStringList{"Informações para a redução do ganho de capital", "Isenção",
                          "Lei nº 11.196, de 2005, art. 39", "Desdobramento do custo de aquisição",
                          "Alienação anterior a 2010"}));
    // None of the five dialogs has a close button or closes on close().
    QCOMPARE(fechaveis, (QList<bool>{false, false, false, false, false}));
}

QTEST_MAIN(TesteDialogosEditor)
#include "TesteDialogosEditor.moc"
