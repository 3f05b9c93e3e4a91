// The help of the statement editors' pages: each page, once shown, gives
// the window its help context, so F1 on the field that has the focus opens
// that page's help. The real-estate pages follow the answers that switch
// them: works from 1996 on for the computation page, the reinvestment
// answer for the two tax pages.
#include "ApoioEstadoItem.h"
#include "ApoioJanelas.h"
#include "ApoioQuadro.h"
#include "DadosTeste.h"
#include "DiretorioTeste.h"
#include "MensagensGravadas.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoAplicMP252.h"
#include "editors/janelas/TFoDatalien.h"
#include "editors/janelas/TFoDesdobramento.h"
#include "editors/janelas/TFoDialred.h"
#include "editors/janelas/TFoEditorBem.h"
#include "editors/janelas/TFoGanbmove.h"
#include "editors/janelas/TFoGanimove.h"
#include "editors/janelas/TFoGanparti.h"
#include "editors/janelas/TFoPergunta.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Answer index of the reinvestment question; kSemPergunta where it is not asked.
constexpr int kIntegral = 0;
// Each index picks the button of the same number in TFoAplicMP252's answer group.
constexpr int kParcial = 1;
constexpr int kNaoAplicou = 2;
// Never passed to the answerer: fichaDaAjudaAoCampo turns it into kNaoAplicou.
constexpr int kSemPergunta = -1;

// Answers whatever question the editors ask on the way to a page: the
// reinvestment as told (with part of the proceeds applied), "NÃO" to the
// 1988 questions, "SIM" to the exemption questions (nothing is exempt),
// "Sim" to the earlier-year notice, OK to the monthly cost breakdown.
class RespondeQuestoes : public QObject {
public:
    // The timer starts at construction and polls every 5 ms. It stops when the object is
    // destroyed, so questions are answered only while the object is in scope.
    explicit RespondeQuestoes(int aplicacao) : aplicacao_(aplicacao)
    {
        connect(&relogio_, &QTimer::timeout, this, &RespondeQuestoes::responde);
        relogio_.start(5);
    }

private:
    void responde()
    {
        // Only the active modal widget is answered. A window that is not modal, or not visible, is
        // left alone.
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible())
            return;
        // The specific windows are tested before TFoPergunta, so any other question of that class
        // gets button 0.
        if (auto* p = qobject_cast<TFoAplicMP252*>(m)) {
            p->Resposta().Botao(aplicacao_)->click();
            // The amount field is filled only when the chosen answer leaves it visible. The amount
            // uses the comma as its decimal sign.
            if (auto* valor = p->findChild<QLineEdit*>(); valor && valor->isVisible())
                valor->setText(QStringLiteral("100000,00"));
            p->BtOk()->click();
        } else if (auto* p = qobject_cast<TFoDialred*>(m)) {
            p->Resposta().Botao(1)->click();
            p->BtOk()->click();
        } else if (auto* p = qobject_cast<TFoPergunta*>(m)) {
            p->Resposta().Botao(0)->click();
            p->BtOk()->click();
        } else if (auto* d = qobject_cast<TFoDatalien*>(m)) {
            d->BtSim()->click();
        } else if (auto* d = qobject_cast<TFoDesdobramento*>(m)) {
            d->BtOk()->click();
        }
    }

    QTimer relogio_;
    int aplicacao_;
};

// Shared real-estate fields. Com adds IN_PRAZO, and for item 03 turns IN_REFORMA to "S".
const QVariantMap kImovel = {{"NM_ADQUIR", "MARIA APARECIDA DOS SANTOS"},
                             {"NR_ADQUIR", "52998224725"},
                             {"TX_BEM", "Apartamento 101"},
                             {"TX_OPER", "Venda"},
                             {"NM_LOGRA", "Rua das Acácias"},
                             {"NR_NUMERO", "120"},
                             {"NM_BAIRRO", "Funcionários"},
                             {"NM_MUNICIP", "Belo Horizonte"},
                             {"NR_CEP", "30110000"},
                             {"SG_UF", "MG"},
                             {"DT_AQUIS", "15/07/2000"},
                             {"DT_ALIEN", "10/05/2010"},
                             {"VR_ALIEN", 450000.00},
                             {"VR_PAGO", 120000.00},
                             {"IN_REFORMA", "N"},
                             {"IN_OUTRIMO", "S"},
                             {"IN_OUTRALI", "S"},
                             {"IN_BAIXO", "S"}};

const QVariantMap kMovel = {{"NM_ADQUIR", "JOSE CARLOS DE SOUZA"},
                            {"NR_ADQUIR", "52998224725"},
                            {"TX_BEM", "Automóvel sedã, ano 2007"},
                            {"TX_OPER", "Venda"},
                            {"DT_AQUIS", "10/05/2007"},
                            {"DT_ALIEN", "15/03/2010"},
                            {"VR_ALIEN", 52000.00},
                            {"VR_PAGO", 38000.00},
                            {"IN_BAIXO", "S"}};

const QVariantMap kParticipacao = {{"NM_ADQUIR", "JOSE CARLOS DE SOUZA"},
                                   {"NR_ADQUIR", "52998224725"},
                                   {"NM_SOC", "INDÚSTRIAS REUNIDAS DO VALE S.A."},
                                   {"NR_SOC", "11222333000181"},
                                   {"NM_CIDADE", "Belo Horizonte"},
                                   {"SG_UF", "MG"},
                                   {"DT_ALIEN", "15/03/2010"},
                                   {"VR_ALIEN", 100000.00},
                                   {"IN_ESPECIE", "A"},
                                   {"IN_BAIXO", "S"}};

// Returns a copy of campos in which every key of proprios is added or replaced. For example,
// Com(kImovel, {{"IN_REFORMA","S"}}) keeps all the other fields and swaps "N" for "S".
QVariantMap Com(QVariantMap campos, const QVariantMap& proprios)
{
    for (auto it = proprios.cbegin(); it != proprios.cend(); ++it)
        campos.insert(it.key(), it.value());
    return campos;
}

// Item 01 of each kind sold in cash, item 02 in instalments; item 03 of
// real estate had works from 1996 on (a monthly breakdown of its cost).
void InsereItens()
{
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfTeste}, {"NM_NOME", "MARIA DA SILVA"}});
    InsereImovel(kCpfTeste, "01", Com(kImovel, {{"IN_PRAZO", "N"}}));
    InsereImovel(kCpfTeste, "02", Com(kImovel, {{"IN_PRAZO", "S"}}));
    InsereImovel(kCpfTeste, "03", Com(kImovel, {{"IN_PRAZO", "N"}, {"IN_REFORMA", "S"}}));
    // A single works row dated June 1999, which is what switches item 03's computation page to
    // AjudaApuracaoReforma.
    InsereLinha("GC_REFORMA",
                {{"NR_CPF", kCpfTeste},
                 {"NR_ITEM", "03"},
                 {"NR_ORDEM", 1},
                 {"NR_ANO", "1999"},
                 {"NR_MES", "06"},
                 {"VR_PARCELA", 120000.00}});
    InsereMovel(kCpfTeste, "01", Com(kMovel, {{"IN_PRAZO", "N"}}));
    InsereMovel(kCpfTeste, "02", Com(kMovel, {{"IN_PRAZO", "S"}}));
    InsereParticipacao(kCpfTeste, "01", Com(kParticipacao, {{"IN_PRAZO", "N"}}));
    InsereParticipacao(kCpfTeste, "02", Com(kParticipacao, {{"IN_PRAZO", "S"}}));
    // Both participations get one quota row each.
    for (const char* item : {"01", "02"})
        InsereLinha(
            "GC_QUOTA",
            {{"NR_CPF", kCpfTeste}, {"NR_ITEM", item}, {"CD_ESPECIE", 1}, {"QT_ALIEN", 1000}, {"VR_PONDER", 35.5}});
}

}  // namespace

class TesteAjudaFichas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fichaDaAjudaAoCampo_data();
    void fichaDaAjudaAoCampo();

private:
    // Both are rebuilt in init and reset in cleanup, so each data row gets a fresh directory and
    // message recorder. The messages go before the directory.
    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    // A QPointer, so cleanup sees null if the editor was already destroyed.
    QPointer<QWidget> editor_;
};

void TesteAjudaFichas::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    InsereItens();
}

void TesteAjudaFichas::cleanup()
{
    // The help window opened by F1 is closed before the next data row.
    if (JanelaAjuda* ajuda = JanelaAjuda::Instancia())
        ajuda->close();
    // The closing questions are no part of these tests.
    if (editor_) {
        editor_->hide();
        delete editor_;
    }
    // Deletions posted with deleteLater are carried out here, before the data directory is
    // removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mensagens_.reset();
    dados_.reset();
}

void TesteAjudaFichas::fichaDaAjudaAoCampo_data()
{
    QTest::addColumn<int>("tipo");  // 1 real estate, 2 movable goods, 3 participation
    QTest::addColumn<QString>("item");
    // The tab requested and the page expected differ. For example, real-estate tab 3 lands on page
    // 4 for the cash item 01 and on page 3 for the instalment item 02.
    QTest::addColumn<int>("aba");
    QTest::addColumn<int>("aplicacao");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<CodigoAjuda>("contexto");

    // Real-estate rows cover tabs 0 to 3. The three tax-page variants for each sale mode follow
    // the reinvestment answer.
    QTest::newRow("imóvel, identificação") << 1 << QString("01") << 0 << kSemPergunta << 0 << AjudaIdentificacaoImovel;
    QTest::newRow("imóvel, apuração") << 1 << QString("01") << 1 << kSemPergunta << 1 << AjudaApuracaoGanho;
    QTest::newRow("imóvel, apuração com obras desde 1996")
        << 1 << QString("03") << 1 << kSemPergunta << 1 << AjudaApuracaoReforma;
    QTest::newRow("imóvel, redução") << 1 << QString("01") << 2 << kSemPergunta << 2 << AjudaReducaoGanho;
    QTest::newRow("imóvel, à vista sem aplicação") << 1 << QString("01") << 3 << kNaoAplicou << 4 << AjudaCalculoVista;
    QTest::newRow("imóvel, à vista com aplicação integral")
        << 1 << QString("01") << 3 << kIntegral << 4 << AjudaVistaAplicacaoIntegral;
    QTest::newRow("imóvel, à vista com aplicação parcial")
        << 1 << QString("01") << 3 << kParcial << 4 << AjudaVistaAplicacaoParcial;
    QTest::newRow("imóvel, a prazo sem aplicação") << 1 << QString("02") << 3 << kNaoAplicou << 3 << AjudaPrazoImovel;
    QTest::newRow("imóvel, a prazo com aplicação integral")
        << 1 << QString("02") << 3 << kIntegral << 3 << AjudaPrazoAplicacaoIntegral;
    QTest::newRow("imóvel, a prazo com aplicação parcial")
        << 1 << QString("02") << 3 << kParcial << 3 << AjudaPrazoAplicacaoParcial;

    // For movable goods, tab 2 opens page 2 for the instalment item and page 3 for the cash item.
    QTest::newRow("móvel, identificação") << 2 << QString("01") << 0 << kSemPergunta << 0 << AjudaIdentificacaoMovel;
    QTest::newRow("móvel, apuração") << 2 << QString("01") << 1 << kSemPergunta << 1 << AjudaApuracaoGanho;
    QTest::newRow("móvel, a prazo") << 2 << QString("02") << 2 << kSemPergunta << 2 << AjudaPrazoMovel;
    QTest::newRow("móvel, à vista") << 2 << QString("01") << 2 << kSemPergunta << 3 << AjudaCalculoVista;

    // For participations, tab 3 opens page 3 for instalments and page 4 for cash.
    QTest::newRow("participação, identificação")
        << 3 << QString("01") << 0 << kSemPergunta << 0 << AjudaIdentificacaoParticipacao;
    QTest::newRow("participação, custo") << 3 << QString("01") << 1 << kSemPergunta << 1 << AjudaCustoParticipacao;
    QTest::newRow("participação, apuração")
        << 3 << QString("01") << 2 << kSemPergunta << 2 << AjudaApuracaoParticipacao;
    QTest::newRow("participação, a prazo") << 3 << QString("02") << 3 << kSemPergunta << 3 << AjudaImpostoPrazo;
    QTest::newRow("participação, à vista") << 3 << QString("01") << 3 << kSemPergunta << 4 << AjudaImpostoVista;
}

void TesteAjudaFichas::fichaDaAjudaAoCampo()
{
    QFETCH(int, tipo);
    QFETCH(QString, item);
    QFETCH(int, aba);
    QFETCH(int, aplicacao);
    QFETCH(int, pagina);
    QFETCH(CodigoAjuda, contexto);

    TNavegacaoFichas* navegacao = nullptr;
    // Real estate uses TFoGanimove directly. The other two kinds are driven through TFoEditorBem.
    if (tipo == 1) {
        auto* imovel = new TFoGanimove;
        imovel->CarregaItem(kCpfTeste, item);
        navegacao = &imovel->Navegacao();
        editor_ = imovel;
    } else {
        TFoEditorBem* bem = tipo == 2 ? static_cast<TFoEditorBem*>(new TFoGanbmove(nullptr))
                                      : static_cast<TFoEditorBem*>(new TFoGanparti(nullptr));
        bem->CarregaItem(kCpfTeste, item);
        navegacao = &bem->Navegacao();
        editor_ = bem;
    }
    // The editor is shown at a fixed size and must become active before any tab is changed.
    QVERIFY(MostraAtiva(editor_, {1000, 680}));
    {
        // The answerer lives only in this block. kSemPergunta becomes kNaoAplicou, so any question
        // that does come up still gets an answer.
        RespondeQuestoes respostas(aplicacao == kSemPergunta ? kNaoAplicou : aplicacao);
        // Tab 0 needs no change. For any other tab, MudaAba must report success.
        QVERIFY(aba == 0 || navegacao->MudaAba(aba));
        // What the change left for the event loop (reloads, the focus) runs
        // while questions are still answered.
        QVERIFY(EsperaOcioso());
    }
    QCOMPARE(navegacao->PaginaAtual(), pagina);
    // The window's own context must match the expected one before F1 is tried.
    QCOMPARE(ContextoProprio(editor_), contexto);

    // F1 on the field that has the focus opens the page's help.
    editor_->activateWindow();
    // Waiting for activation makes the key click below reach the editor's focused field.
    QVERIFY(QTest::qWaitForWindowActive(editor_));
    QWidget* campo = editor_->focusWidget();
    // The focused field must be inside the editor, not in a leftover dialog.
    QVERIFY(campo && editor_->isAncestorOf(campo));
    // The field's resolved context must equal the page's context. F1 must then open the help
    // window with that same context.
    QCOMPARE(ContextoAjuda(campo), contexto);
    QTest::keyClick(campo, Qt::Key_F1);
    QVERIFY(JanelaAjuda::Instancia());
    QCOMPARE(JanelaAjuda::Instancia()->contexto(), contexto);
}

// QTEST_MAIN provides the application object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TesteAjudaFichas)
#include "TesteAjudaFichas.moc"
