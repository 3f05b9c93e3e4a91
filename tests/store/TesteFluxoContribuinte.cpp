// A day with the program: the main window's taxpayer commands from an empty
// register to two taxpayers created, one opened with its items listed, an
// item deleted, the consolidation, the taxpayer closed and both deleted.
#include "ApoioPrincipal.h"
#include "ApoioRegistro.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "RoteiroModais.h"
#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TGradeItens.h"
#include "engine/Bens.h"
#include "engine/janelas/TFoResumo.h"
#include "print/janelas/TFoDialImpr.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/janelas/SessaoContribuinte.h"
#include "shell/janelas/TFoPrincipal.h"
#include "store/Contribuintes.h"
#include "store/ItensBens.h"
#include "store/Tabela.h"
#include "store/janelas/TFoConfExcl.h"
#include "store/janelas/TFoDialExcl.h"
#include "store/janelas/TFoDialNew.h"
#include "store/janelas/TFoDialOpen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString kMaria = QStringLiteral("11144477735");
const QString kJose = QStringLiteral("52998224725");

// Types into the new-taxpayer dialog and presses OK.
void preencheNovo(TFoDialNew* d, const QString& cpf, const QString& nome)
{
    d->EdCpf()->clear();
    QTest::keyClicks(d->EdCpf(), cpf);
    d->EdNome()->setText(nome);
    QTest::mouseClick(d->findChild<QPushButton*>("BtOk"), Qt::LeftButton);
}

// The closing notice, while it is on screen.
QWidget* avisoNaTela()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "FoAguarde" && w->isVisible())
            return w;
    return nullptr;
}

}  // namespace

class TesteFluxoContribuinte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void umDiaDeTrabalho();
    void naoAoFecharMantemAberto_data();
    void naoAoFecharMantemAberto();
    void fecharAListaFechaOContribuinte();
    void avisoDuranteTodoOFechamento();
    void fechamentoInterrompidoNaoPrendeOFechamento();

private:
    bool habilitado(const char* nome) const { return janela_->Comando(nome)->isEnabled(); }

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    TFoPrincipal* janela_ = nullptr;
};

void TesteFluxoContribuinte::initTestCase()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    janela_ = new TFoPrincipal;
    QVERIFY(ExibePrincipal(janela_));
}

void TesteFluxoContribuinte::cleanupTestCase()
{
    delete janela_;
    mensagens_.reset();
    dados_.reset();
}

void TesteFluxoContribuinte::umDiaDeTrabalho()
{
    // An empty register: nothing to select, delete or print; Novo and the
    // printer setup work.
    for (const char* nome :
         {"MiAbrir", "SbAbrirDeclaracao", "MiExcluir", "MiFechar", "SBConsolid", "MiImprimir", "SbImprimir"})
        QVERIFY2(!habilitado(nome), nome);
    QVERIFY(habilitado("MiNova") && habilitado("SbNovaDeclaracao") && habilitado("MiConfigurarImpr"));

    // Maria is created and opened at once.
    {
        RoteiroModais roteiro;
        roteiro.quando<TFoDialNew>([](TFoDialNew* d) { preencheNovo(d, kMaria, "MARIA DA SILVA"); });
        janela_->Comando("MiNova")->trigger();
        QCOMPARE(roteiro.pendentes(), 0);
    }
    QCOMPARE(CpfAberto(), kMaria);
    QVERIFY(janela_->ContribuinteAberto());
    QVERIFY(janela_->windowTitle().endsWith("111.444.777-35 MARIA DA SILVA"));
    QVERIFY(FoAbGanho() && FoAbGanho()->isVisible());
    for (const char* nome :
         {"MiAbrir", "SbAbrirDeclaracao", "MiExcluir", "MiFechar", "SBConsolid", "MiImprimir", "SbImprimir"})
        QVERIFY2(habilitado(nome), nome);
    QVERIFY(janela_->findChild<QMenu*>("MiPreenchimento")->menuAction()->isVisible());
    QVERIFY(!janela_->centralWidget()->isVisible());

    // A taxpayer without items consolidates to zero.
    {
        RoteiroModais roteiro;
        QStringList valores;
        roteiro.quando<TFoResumo>([&](TFoResumo* r) {
            for (const char* nome : {"LabImpDev", "LabImpPago", "LabIsento", "LabExclusivo"})
                valores << r->Valor(nome);
            r->reject();
        });
        janela_->Comando("SBConsolid")->trigger();
        QCOMPARE(valores, QStringList({"0,00", "0,00", "0,00", "0,00"}));
    }

    // Printing starts on the open taxpayer, whose collections are made
    // again once the dialog is gone.
    {
        RoteiroModais roteiro;
        QString cpf;
        TFoDialImpr::Pagina pagina = TFoDialImpr::Declaracao;
        roteiro.quando<TFoDialImpr>([&](TFoDialImpr* d) {
            cpf = d->findChild<QLineEdit*>("Edcpf")->text();
            pagina = d->PaginaAtual();
            d->reject();
        });
        janela_->Comando("MiImprimir")->trigger();
        QCOMPARE(roteiro.pendentes(), 0);
        QCOMPARE(cpf, QStringLiteral("111.444.777-35"));
        QCOMPARE(pagina, TFoDialImpr::Partes);
        QVERIFY(Imoveis && Imoveis->ObtemCpf() == kMaria);
    }

    // José next: the open taxpayer is closed first; an invalid and a
    // repeated CPF are refused on the way.
    mensagens_->limpa();
    mensagens_->responde(BotaoSim);
    {
        RoteiroModais roteiro;
        roteiro.quando<TFoDialNew>([](TFoDialNew* d) { preencheNovo(d, "52998224726", "JOSE DE SOUZA"); })
            .quando<TFoDialNew>([](TFoDialNew* d) { preencheNovo(d, kMaria, "JOSE DE SOUZA"); })
            .quando<TFoDialNew>([](TFoDialNew* d) { preencheNovo(d, kJose, "JOSE DE SOUZA"); });
        janela_->Comando("SbNovaDeclaracao")->trigger();
        QCOMPARE(roteiro.pendentes(), 0);
    }
    QCOMPARE(mensagens_->textos(),
             QStringList({"Deseja fechar este demonstrativo e abrir um novo?", MontaMensagem(MsgCpfInvalido),
                          MontaMensagem(MsgCpfJaCadastrado)}));
    QCOMPARE(CpfAberto(), kJose);

    // Maria's items, written meanwhile and closed by their editor, show
    // when she is selected; the one a crash left half-made (a new item's
    // row, nothing typed, never closed) is gone before the list reads them.
    for (int i = 1; i <= 3; ++i)
        InsereLinha("GC_IMOVE",
                    {{"NR_CPF", kMaria},
                     {"NR_ITEM", NumeroItem(i)},
                     {"TX_BEM", "casa " + QString::number(i)},
                     {"IN_FICHAIDENT", "S"}});
    InsereLinha("GC_IMOVE", {{"NR_CPF", kMaria}, {"NR_ITEM", "04"}, {"IN_P1", "N"}, {"IN_P2", "N"}});
    mensagens_->limpa();
    mensagens_->responde(BotaoSim);
    {
        RoteiroModais roteiro;
        roteiro.quando<TFoDialOpen>([](TFoDialOpen* d) {
            d->Grade()->selectRow(1);  // MARIA, after JOSE in name order
            d->findChild<QPushButton*>("BtOk")->click();
        });
        janela_->Comando("MiAbrir")->trigger();
        QCOMPARE(roteiro.pendentes(), 0);
    }
    QCOMPARE(mensagens_->textos(), QStringList{"Deseja fechar este demonstrativo e abrir outro?"});
    QCOMPARE(CpfAberto(), kMaria);
    TFoAbGanho* lista = FoAbGanho();
    QVERIFY(lista);
    QCOMPARE(lista->Cpf(), kMaria);
    TGradeItens* imoveis = lista->Grade(TFoAbGanho::Imovel);
    QCOMPARE(ItensListados(*imoveis), QStringList({"01 casa 1", "02 casa 2", "03 casa 3"}));

    // "Bem Móvel" of the menu shows that page.
    janela_->Comando("MiBemMovel")->trigger();
    QCOMPARE(lista->AbaAtual(), int(TFoAbGanho::Movel));
    janela_->Comando("MiBemImovel")->trigger();
    QCOMPARE(lista->AbaAtual(), int(TFoAbGanho::Imovel));

    // Item 02 goes; the former 03 takes its number.
    imoveis->setCurrentCell(1, 1);
    mensagens_->responde(BotaoSim);
    lista->Botao("SbEliminarImov")->click();
    QCOMPARE(ItensListados(*imoveis), QStringList({"01 casa 1", "02 casa 3"}));

    // Closing: the list goes and the window is whole again.
    janela_->Comando("MiFechar")->trigger();
    QCOMPARE(CpfAberto(), QString());
    QCOMPARE(FoAbGanho(), nullptr);
    QVERIFY(!janela_->ContribuinteAberto());
    QVERIFY(!habilitado("MiFechar"));
    QVERIFY(habilitado("MiExcluir"));
    QVERIFY(!janela_->findChild<QMenu*>("MiPreenchimento")->menuAction()->isVisible());
    QCOMPARE(Imoveis.get(), nullptr);

    // Both go with "&Todos": one question for two.
    mensagens_->limpa();
    int perguntas = 0;
    {
        RoteiroModais roteiro;
        roteiro
            .quando<TFoDialExcl>([](TFoDialExcl* d) {
                d->Lista()->selectAll();
                d->BtOk()->click();
            })
            .quando<TFoConfExcl>([&](TFoConfExcl* c) {
                ++perguntas;
                c->Botao(TFoConfExcl::Todos)->click();
            });
        janela_->Comando("MiExcluir")->trigger();
        QCOMPARE(roteiro.pendentes(), 0);
    }
    QCOMPARE(perguntas, 1);
    QVERIFY(mensagens_->mostradas.isEmpty());
    QVERIFY(LinhasDoCpf(kMaria).isEmpty());
    QVERIFY(LinhasDoCpf(kJose).isEmpty());
    QVERIFY(!habilitado("MiAbrir"));
    QVERIFY(!habilitado("MiExcluir"));
}

void TesteFluxoContribuinte::naoAoFecharMantemAberto_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("pergunta");
    QTest::newRow("selecionar") << "MiAbrir"
                                << "Deseja fechar este demonstrativo e abrir outro?";
    QTest::newRow("novo") << "MiNova"
                          << "Deseja fechar este demonstrativo e abrir um novo?";
    QTest::newRow("excluir") << "MiExcluir"
                             << "Para excluir contribuintes, é necessário fechar o demonstrativo. Deseja prosseguir?";
}

// Answering No leaves the taxpayer open and shows no dialog.
void TesteFluxoContribuinte::naoAoFecharMantemAberto()
{
    QFETCH(QString, comando);
    QFETCH(QString, pergunta);
    if (!ContribuinteCadastrado(kJose))
        InsereLinha("CONTRIBU", {{"NR_CPF", kJose}, {"NM_NOME", "JOSE DE SOUZA"}});
    AbreContribuinte(kJose);
    janela_->AtualizaListaContribuintes();
    mensagens_->limpa();
    mensagens_->responde(BotaoNao);
    janela_->Comando(comando)->trigger();
    QCOMPARE(mensagens_->textos(), QStringList{pergunta});
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(CpfAberto(), kJose);
    QVERIFY(FoAbGanho());
    janela_->FecharDeclaracaoClick();
}

// Closing the list by its close box closes the taxpayer too.
void TesteFluxoContribuinte::fecharAListaFechaOContribuinte()
{
    if (!ContribuinteCadastrado(kJose))
        InsereLinha("CONTRIBU", {{"NR_CPF", kJose}, {"NM_NOME", "JOSE DE SOUZA"}});
    AbreContribuinte(kJose);
    FoAbGanho()->close();
    QTRY_COMPARE(CpfAberto(), QString());
    QVERIFY(!janela_->ContribuinteAberto());
    // Opening again makes a new list.
    AbreContribuinte(kJose);
    QVERIFY(FoAbGanho());
    QCOMPARE(FoAbGanho()->Cpf(), kJose);
    janela_->FecharDeclaracaoClick();
}

// "Aguarde." is on screen from the start of the close (the title goes
// back) through the asset list's closing, and goes with the close; a
// second close asked for meanwhile does nothing.
void TesteFluxoContribuinte::avisoDuranteTodoOFechamento()
{
    if (!ContribuinteCadastrado(kJose))
        InsereLinha("CONTRIBU", {{"NR_CPF", kJose}, {"NM_NOME", "JOSE DE SOUZA"}});
    AbreContribuinte(kJose);
    QStringList vistos;
    const auto observa = [&vistos](const QString& momento) {
        const QWidget* aviso = avisoNaTela();
        vistos << momento + ": " + (aviso ? aviso->windowTitle() + " " + aviso->findChild<QLabel*>()->text() : "nada");
    };
    const QMetaObject::Connection titulo =
        connect(janela_, &QWidget::windowTitleChanged, this, [&] { observa("título"); });
    connect(FoAbGanho(), &TFoAbGanho::fechada, this, [&] {
        observa("lista");
        FechaContribuinte();
        vistos << (FechandoContribuinte() ? "fechando" : "solto");
    });
    FechaContribuinte();
    disconnect(titulo);
    QCOMPARE(vistos,
             QStringList({"título: Aguarde. Fechando o demonstrativo...", "lista: Aguarde. Fechando o demonstrativo...",
                          "fechando"}));
    QCOMPARE(avisoNaTela(), nullptr);
    QVERIFY(!FechandoContribuinte());
    QCOMPARE(CpfAberto(), QString());
}

// A close that fails half-way leaves no notice behind and does not keep the
// next close from running.
void TesteFluxoContribuinte::fechamentoInterrompidoNaoPrendeOFechamento()
{
    if (!ContribuinteCadastrado(kJose))
        InsereLinha("CONTRIBU", {{"NR_CPF", kJose}, {"NM_NOME", "JOSE DE SOUZA"}});
    AbreContribuinte(kJose);
    QPointer<TFoAbGanho> lista = FoAbGanho();
    connect(lista, &TFoAbGanho::fechada, this, [] { throw AbortoSilencioso(); });
    QVERIFY_THROWS_EXCEPTION(AbortoSilencioso, FechaContribuinte());
    QVERIFY(!FechandoContribuinte());
    QCOMPARE(avisoNaTela(), nullptr);
    QCOMPARE(CpfAberto(), kJose);
    delete lista;

    FechaContribuinte();
    QCOMPARE(CpfAberto(), QString());
    QVERIFY(!janela_->ContribuinteAberto());
}

QTEST_MAIN(TesteFluxoContribuinte)
#include "TesteFluxoContribuinte.moc"
