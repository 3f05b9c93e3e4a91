// Closing the taxpayer, or the program, while a statement editor is open:
// the editor closes first as its "&Sair" does, so what was typed and not
// yet left is written and its closing questions are asked; an answer that
// keeps the editor open keeps the taxpayer, and the program, open too.
#include "ApoioEditoresBens.h"
#include "ApoioEstadoItem.h"
#include "ApoioJanelas.h"
#include "ApoioPrincipal.h"
#include "DadosTeste.h"

#include "editors/janelas/TGradeItens.h"
#include "shell/janelas/SessaoContribuinte.h"
#include "store/janelas/TFoDialNew.h"
#include "store/janelas/TFoDialOpen.h"

#include <QAction>
#include <QPointer>

#include <memory>

namespace {

const QString kPerguntaIncompleto =
    QStringLiteral("A especificação do bem, o nome do adquirente, as datas de aquisição e alienação  e a resposta");

// The kind's page of the asset list and the buttons that open its editor.
struct Tipo {
    TFoAbGanho::Tipo pagina;
    const char* novo;
    const char* abrir;
};

Tipo TipoDe(const QString& editor)
{
    if (editor == QStringLiteral("imóvel"))
        return {TFoAbGanho::Imovel, "BtNovoImovel", "SbAbrirImov"};
    return {TFoAbGanho::Movel, "SbNovoMov", "SbAbrirMov"};
}

QString TabelaDe(const QString& editor)
{
    return editor == QStringLiteral("imóvel") ? QStringLiteral("GC_IMOVE") : QStringLiteral("GC_BMOVE");
}

}  // namespace

class TesteFechamentoComEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void digitacaoPendenteGravada_data();
    void digitacaoPendenteGravada();
    void editorMantidoMantemOContribuinte_data();
    void editorMantidoMantemOContribuinte();
    void listaFechadaComEditorAberto();
    void listaMostradaDeNovoNaoAbreOutroEditor();

private:
    // Opens the kind's editor from the asset list on `item` ("NV": a new one).
    QWidget* abre(const QString& editor, const QString& item);
    TDBEdit* edit(const QString& campo) const;
    // Triggers the main window's command. The question asking to close the
    // taxpayer first is answered "Sim", the editor's closing question (if
    // `respostaEditor` is not -1) with that answer; the dialog the command
    // opens once the taxpayer is closed is cancelled. True when that dialog
    // came.
    bool comanda(const QString& comando, int respostaEditor = -1);
    void colunas();

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    QPointer<TFoPrincipal> janela_;
    QPointer<QWidget> editor_;
};

void TesteFechamentoComEditor::init()
{
    QApplication::setQuitOnLastWindowClosed(false);
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfEditores}, {"NM_NOME", "MARIA DA SILVA"}});
    janela_ = new TFoPrincipal;
    QVERIFY(ExibePrincipal(janela_));
    AbreContribuinte(kCpfEditores);
    QVERIFY(FoAbGanho());
}

void TesteFechamentoComEditor::cleanup()
{
    FechaListaBens();
    FechaContribuinte();
    delete janela_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mensagens_.reset();
    dados_.reset();
}

QWidget* TesteFechamentoComEditor::abre(const QString& editor, const QString& item)
{
    const Tipo tipo = TipoDe(editor);
    TFoAbGanho* lista = FoAbGanho();
    const bool novo = item == QLatin1String("NV");
    if (!novo)
        lista->Grade(tipo.pagina)->setCurrentCell(item.toInt() - 1, 1);
    editor_ = AbreEditorPeloBotao(lista, tipo.pagina, novo ? tipo.novo : tipo.abrir);
    return editor_;
}

TDBEdit* TesteFechamentoComEditor::edit(const QString& campo) const { return EditDoEditor(editor_, campo); }

bool TesteFechamentoComEditor::comanda(const QString& comando, int respostaEditor)
{
    const bool pergunta = comando == QLatin1String("MiNova") || comando == QLatin1String("MiAbrir");
    if (pergunta)
        mensagens_->responde(BotaoSim);
    if (respostaEditor >= 0)
        mensagens_->responde(respostaEditor);
    bool dialogo = false;
    const auto cancela = [&dialogo](QDialog* d) {
        dialogo = true;
        d->reject();
    };
    RoteiroModais roteiro;
    if (comando == QLatin1String("MiNova"))
        roteiro.quando<TFoDialNew>(cancela);
    else if (comando == QLatin1String("MiAbrir"))
        roteiro.quando<TFoDialOpen>(cancela);
    janela_->Comando(comando)->trigger();
    // The editor and the list closed are deleted from the event loop.
    if (!EsperaOcioso())
        QTest::qFail("o laço de eventos não assentou", __FILE__, __LINE__);
    return dialogo;
}

void TesteFechamentoComEditor::colunas()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("editor");
    QTest::newRow("Fechar, imóvel") << "MiFechar"
                                    << "imóvel";
    QTest::newRow("Fechar, móvel") << "MiFechar"
                                   << "móvel";
    QTest::newRow("Novo, imóvel") << "MiNova"
                                  << "imóvel";
    QTest::newRow("Selecionar, móvel") << "MiAbrir"
                                       << "móvel";
    QTest::newRow("Sair, imóvel") << "MiSair"
                                  << "imóvel";
    QTest::newRow("Sair, móvel") << "MiSair"
                                 << "móvel";
}

void TesteFechamentoComEditor::digitacaoPendenteGravada_data() { colunas(); }

// The buyer's name typed and not left; the user goes to the main window's
// command: the name is stored, the editor and the taxpayer are closed.
void TesteFechamentoComEditor::digitacaoPendenteGravada()
{
    QFETCH(QString, comando);
    QFETCH(QString, editor);
    const QVariantMap item = {{"TX_BEM", "Carro"},          {"NM_ADQUIR", "JOSE DE SOUZA"},
                              {"NR_ADQUIR", "52998224725"}, {"DT_AQUIS", "10/03/2005"},
                              {"DT_ALIEN", "20/08/2010"},   {"VR_ALIEN", 50000.00},
                              {"VR_PAGO", 20000.00},        {"IN_OUTRIMO", "S"},
                              {"IN_OUTRALI", "S"}};
    if (editor == QStringLiteral("imóvel"))
        InsereImovel(kCpfEditores, "01", item);
    else
        InsereMovel(kCpfEditores, "01", item);
    FoAbGanho()->PreencheListas();
    QVERIFY(abre(editor, "01"));

    TDBEdit* nome = edit("NM_ADQUIR");
    nome->setFocus(Qt::OtherFocusReason);
    nome->selectAll();
    QTest::keyClicks(nome, "ANA PEREIRA");
    // The main window becomes the active one, as when its menu is reached;
    // the editor handles its departure (the real-estate one from a deferred
    // call) before the menu is.
    janela_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela_));
    QVERIFY(EsperaOcioso());

    const bool dialogo = comanda(comando);
    QTRY_VERIFY(!editor_);
    QCOMPARE(CpfAberto(), QString());
    QCOMPARE(FoAbGanho(), nullptr);
    QCOMPARE(janela_->isVisible(), comando != QLatin1String("MiSair"));
    QCOMPARE(dialogo, comando == QLatin1String("MiNova") || comando == QLatin1String("MiAbrir"));
    const QList<QVariantMap> linhas = LinhasGravadas(TabelaDe(editor), QString());
    QCOMPARE(linhas.size(), 1);
    QCOMPARE(linhas[0]["NM_ADQUIR"].toString(), QString("ANA PEREIRA"));
}

void TesteFechamentoComEditor::editorMantidoMantemOContribuinte_data() { colunas(); }

// A new item left without its answers: the editor asks whether to leave
// and delete it. "Não" keeps the editor, the taxpayer and the program as
// they were; "Sim" deletes the item and the command goes on.
void TesteFechamentoComEditor::editorMantidoMantemOContribuinte()
{
    QFETCH(QString, comando);
    QFETCH(QString, editor);
    QVERIFY(abre(editor, "NV"));
    TDBEdit* nome = edit("NM_ADQUIR");
    nome->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(nome, "ANA PEREIRA");
    QTest::keyClick(nome, Qt::Key_Tab);
    janela_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela_));
    // The editor stores its new item as it loses the activation.
    QTRY_COMPARE(LinhasGravadas(TabelaDe(editor), QString()).size(), 1);

    mensagens_->limpa();
    QVERIFY(!comanda(comando, BotaoNao));
    QVERIFY(mensagens_->textos().last().startsWith(kPerguntaIncompleto));
    QVERIFY(editor_ && editor_->isVisible());
    QCOMPARE(CpfAberto(), kCpfEditores);
    QVERIFY(FoAbGanho());
    QVERIFY(janela_->ContribuinteAberto());
    QVERIFY(janela_->isVisible());
    QCOMPARE(LinhasGravadas(TabelaDe(editor), QString()).size(), 1);

    const bool dialogo = comanda(comando, BotaoSim);
    QTRY_VERIFY(!editor_);
    QCOMPARE(dialogo, comando == QLatin1String("MiNova") || comando == QLatin1String("MiAbrir"));
    QCOMPARE(CpfAberto(), QString());
    QCOMPARE(janela_->isVisible(), comando != QLatin1String("MiSair"));
    QVERIFY(LinhasGravadas(TabelaDe(editor), QString()).isEmpty());
}

// The list shown again from the "Preenchimento" menu while the editor is
// open, and closed by its close box: the editor closes first, or the list
// stays; the deletion the editor leaves is carried out before the list
// goes, though the list never went off screen.
void TesteFechamentoComEditor::listaFechadaComEditorAberto()
{
    QVERIFY(abre("móvel", "NV"));
    QVERIFY(Digita(static_cast<TFoEditorBem*>(editor_.data()), "TX_BEM", "Barco"));
    janela_->Comando("MiBemMovel")->trigger();
    TFoAbGanho* lista = FoAbGanho();
    QVERIFY(lista->isVisible());

    mensagens_->responde(BotaoNao);
    QVERIFY(!lista->close());
    QVERIFY(lista->isVisible());
    QVERIFY(editor_ && editor_->isVisible());
    QCOMPARE(CpfAberto(), kCpfEditores);

    mensagens_->responde(BotaoSim);
    QVERIFY(lista->close());
    QTRY_COMPARE(CpfAberto(), QString());
    QVERIFY(!editor_);
    QVERIFY(LinhasGravadas("GC_BMOVE", QString()).isEmpty());
}

// The list shown again from the main window's menu while an editor is open:
// New and Open give that editor back instead of a second one over the same
// tables.
void TesteFechamentoComEditor::listaMostradaDeNovoNaoAbreOutroEditor()
{
    QVERIFY(abre("móvel", "NV"));
    janela_->Comando("MiBemMovel")->trigger();
    TFoAbGanho* lista = FoAbGanho();
    QVERIFY(lista->isVisible());

    for (const auto& [tipo, botao] :
         {std::pair{TFoAbGanho::Imovel, "BtNovoImovel"}, std::pair{TFoAbGanho::Participacao, "BtNovoPS"}}) {
        lista->SelecionaAba(tipo);
        lista->Botao(botao)->click();
        QCOMPARE(lista->findChildren<TFoGanimove*>().size(), 0);
        QCOMPARE(lista->findChildren<TFoEditorBem*>().size(), 1);
        QCOMPARE(lista->EditorAberto(), editor_.data());
        QVERIFY(editor_->isVisible());
    }
    mensagens_->responde(BotaoSim);
    QVERIFY(editor_->close());
}

QTEST_MAIN(TesteFechamentoComEditor)
#include "TesteFechamentoComEditor.moc"
