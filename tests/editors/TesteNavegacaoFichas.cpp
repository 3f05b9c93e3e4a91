// The pages of an editor on the demonstration form: tabs and menu entries
// that follow the page flags, the refused changes that go back to the tab
// the user came from, the last tab showing the cash or the instalment page,
// and the tables posted on every change.
#include "ApoioEstadoItem.h"
#include "ApoioJanelas.h"
#include "ApoioQuadro.h"
#include "DadosTeste.h"
#include "FormularioDemonstracao.h"
#include "MensagensGravadas.h"
#include "editors/ConferenciaGradePrazo.h"
#include "editors/EstadoItemImovel.h"
#include "editors/TControlaNotebookMenu.h"
#include "editors/janelas/LimitaTamanhoJanela.h"
#include "editors/janelas/TAbasFichas.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "shell/Erros.h"
#include "store/Campo.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using Falha = std::function<void()>;
Q_DECLARE_METATYPE(Falha)

class TesteNavegacaoFichas : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void abaDePaginaDesabilitadaNaoAbre();
    void mudancaRecusadaVoltaAAbaAnterior_data();
    void mudancaRecusadaVoltaAAbaAnterior();
    void entradaRecusadaSeguraAPagina();
    void ultimaAbaMostraAVistaOuAPrazo();
    void descarregarNaoMudaDePagina_data();
    void descarregarNaoMudaDePagina();
    void tabelasGravadasNaMudanca();
    void menuAcompanhaAsFichas();
    void desenhoDasAbas();
    void limitesDaJanela();

private:
    void abre(const QVariantMap& campos);
    // Clicks the tab as the user does; what the click left for later runs.
    void clicaAba(int aba);
    TNavegacaoFichas& nav() const { return form_->Navegacao(); }
    QAction* entradaMenu(int i) const { return nav().MenuFichas()->actions().value(i); }

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    std::unique_ptr<FormularioDemonstracao> form_;
};

void TesteNavegacaoFichas::abre(const QVariantMap& campos)
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    QVariantMap todos{{"NM_ADQUIR", "JOSE DA SILVA"}, {"VR_ALIEN", 300000.00}, {"TX_OPER", "Venda"}};
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        todos[it.key()] = it.value();
    InsereImovel(kCpfTeste, "01", todos);
    form_ = std::make_unique<FormularioDemonstracao>();
    form_->Carrega(kCpfTeste, "01");
    QVERIFY(MostraAtiva(form_.get(), {1000, 640}));
}

void TesteNavegacaoFichas::cleanup()
{
    form_.reset();
    mensagens_.reset();
    dados_.reset();
    EntradaValida = true;
}

void TesteNavegacaoFichas::clicaAba(int aba)
{
    TAbasFichas& abas = nav().Abas();
    QTest::mouseClick(&abas, Qt::LeftButton, {}, abas.tabRect(aba).center());
    QVERIFY(EsperaOcioso());
}

void TesteNavegacaoFichas::abaDePaginaDesabilitadaNaoAbre()
{
    // A sale of 2009 paid in 2010: identification and instalments only.
    abre({{"DT_ALIEN", "10/10/2009"}, {"IN_PRAZO", "S"}});
    TAbasFichas& abas = nav().Abas();
    QVERIFY(!abas.isTabEnabled(1));
    QVERIFY(!abas.isTabEnabled(2));
    QVERIFY(abas.isTabEnabled(3));
    clicaAba(1);
    QCOMPARE(nav().AbaAtual(), 0);
    QCOMPARE(nav().PaginaAtual(), 0);
    // Even asked directly, the page is not shown.
    QVERIFY(!nav().MudaAba(2));
    QCOMPARE(nav().AbaAtual(), 0);
    QCOMPARE(nav().PaginaAtual(), 0);
    QVERIFY(form_->paginasMostradas.value(2) == 0);

    clicaAba(3);
    QCOMPARE(nav().AbaAtual(), 3);
    QCOMPARE(nav().PaginaAtual(), 3);
    QCOMPARE(nav().TabAnterior(), 0);
}

// However the page refuses to be left, the tab goes back; an error is shown
// once for each refusal, a silent abort not at all.
void TesteNavegacaoFichas::mudancaRecusadaVoltaAAbaAnterior_data()
{
    QTest::addColumn<Falha>("recusa");
    QTest::addColumn<QString>("mostrada");
    QTest::newRow("aborto silencioso") << Falha([] { Aborta(); }) << QString();
    QTest::newRow("erro do programa") << Falha([] { throw ErroZelt(QStringLiteral("Tabela GC_IMOVE danificada")); })
                                      << QStringLiteral("Tabela GC_IMOVE danificada");
    QTest::newRow("exceção da biblioteca")
        << Falha([] { throw std::runtime_error("disco cheio"); }) << QStringLiteral("disco cheio");
}

void TesteNavegacaoFichas::mudancaRecusadaVoltaAAbaAnterior()
{
    QFETCH(Falha, recusa);
    QFETCH(QString, mostrada);
    abre({});
    clicaAba(1);
    QCOMPARE(nav().PaginaAtual(), 1);
    clicaAba(0);
    QCOMPARE(nav().PaginaAtual(), 0);

    form_->saidaDaIdentificacao = recusa;
    clicaAba(2);
    QCOMPARE(nav().AbaAtual(), 0);
    QCOMPARE(nav().PaginaAtual(), 0);
    QCOMPARE(nav().TabAnterior(), 0);
    entradaMenu(1)->trigger();
    QCOMPARE(nav().AbaAtual(), 0);
    QCOMPARE(nav().PaginaAtual(), 0);

    const QStringList esperadas = mostrada.isEmpty() ? QStringList() : QStringList{mostrada, mostrada};
    QCOMPARE(mensagens_->textos(), esperadas);

    form_->saidaDaIdentificacao = nullptr;
    entradaMenu(2)->trigger();
    QCOMPARE(nav().AbaAtual(), 2);
    QCOMPARE(nav().PaginaAtual(), 2);
}

void TesteNavegacaoFichas::entradaRecusadaSeguraAPagina()
{
    abre({});
    TDBEdit* valor = form_->Edit("VR_ALIEN");
    valor->setFocus(Qt::OtherFocusReason);
    valor->selectAll();
    QTest::keyClicks(valor, "-9");
    entradaMenu(1)->trigger();
    QCOMPARE(nav().AbaAtual(), 0);
    QCOMPARE(nav().PaginaAtual(), 0);
    QCOMPARE(mensagens_->textos(), QStringList{"Este campo não aceita valor negativo: ."});
    QCOMPARE(QApplication::focusWidget(), valor);

    // A month grid holding a refused cell keeps the user on the page too.
    valor->selectAll();
    QTest::keyClicks(valor, "9");
    EntradaValida = false;
    QVERIFY(!nav().MudaAba(1));
    QCOMPARE(nav().PaginaAtual(), 0);
    EntradaValida = true;
    QVERIFY(nav().MudaAba(1));
    QCOMPARE(nav().PaginaAtual(), 1);
}

void TesteNavegacaoFichas::ultimaAbaMostraAVistaOuAPrazo()
{
    abre({});
    QCOMPARE(PaginaDaAba(3, 1, true), 4);
    QCOMPARE(PaginaDaAba(2, 2, false), 2);
    clicaAba(3);
    QCOMPARE(nav().PaginaAtual(), 4);
    clicaAba(0);
    // The user answers that the sale was in instalments.
    form_->Prazo()->Botao(0)->click();
    QVERIFY(form_->Estado().Fichas()->FichaHabilitada(3));
    QVERIFY(!form_->Estado().Fichas()->FichaHabilitada(4));
    clicaAba(3);
    QCOMPARE(nav().AbaAtual(), 3);
    QCOMPARE(nav().PaginaAtual(), 3);
    QCOMPARE(form_->paginasMostradas.value(3), 1);
}

void TesteNavegacaoFichas::descarregarNaoMudaDePagina_data()
{
    QTest::addColumn<int>("aba");
    QTest::newRow("identificação") << 0;
    QTest::newRow("apuração") << 1;
    QTest::newRow("redução") << 2;
}

// Unloading greys out the tab shown: the editor does not leave its page
// for the last tab, checking and preparing pages (and asking their
// questions) while the item goes.
void TesteNavegacaoFichas::descarregarNaoMudaDePagina()
{
    QFETCH(int, aba);
    abre({{"NR_ADQUIR", "52998224725"},
          {"TX_BEM", "Casa"},
          {"DT_AQUIS", "10/03/2000"},
          {"DT_ALIEN", "20/08/2010"},
          {"IN_PRAZO", "N"},
          {"IN_REFORMA", "N"},
          {"IN_BAIXO", "S"},
          {"IN_OUTRIMO", "S"},
          {"IN_OUTRALI", "S"}});
    if (aba > 0)
        QVERIFY(nav().MudaAba(aba));
    const QMap<int, int> mostradas = form_->paginasMostradas;
    mensagens_->limpa();
    nav().DefineFichas(nullptr);
    // Nor later, from a deferred call.
    QVERIFY(EsperaOcioso());
    QCOMPARE(nav().PaginaAtual(), aba);
    QCOMPARE(form_->paginasMostradas, mostradas);
    QCOMPARE(mensagens_->textos(), QStringList());
}

void TesteNavegacaoFichas::tabelasGravadasNaMudanca()
{
    abre({});
    TDBEdit* nome = form_->Edit("NM_ADQUIR");
    nome->setFocus(Qt::OtherFocusReason);
    nome->selectAll();
    QTest::keyClicks(nome, "ANA LIMA");
    clicaAba(1);
    QCOMPARE(nav().PaginaAtual(), 1);
    QCOMPARE(form_->Estado().TabelaItem().estado(), EstadoTabela::Navegando);
    const QList<QVariantMap> linhas = LinhasGravadas("GC_IMOVE", FiltroDoContribuinte(kCpfTeste));
    QCOMPARE(linhas.size(), 1);
    QCOMPARE(linhas.first().value("NM_ADQUIR").toString(), QString("ANA LIMA"));
}

void TesteNavegacaoFichas::menuAcompanhaAsFichas()
{
    abre({});
    QCOMPARE(nav().MenuFichas()->title(), QString("F&ichas"));
    QCOMPARE(entradaMenu(3)->text(), QString("Cá&lculo do Imposto"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(entradaMenu(i)->isEnabled());
    TControlaNotebookMenu& fichas = *form_->Estado().Fichas();
    fichas.DesabilitaFichas({1, 2, 3}, TControlaNotebook::kDesliga);
    QVERIFY(!entradaMenu(1)->isEnabled());
    QVERIFY(!entradaMenu(2)->isEnabled());
    QVERIFY(!nav().Abas().isTabEnabled(1));
    // The last entry is never touched: its tab shows one of two pages.
    QVERIFY(entradaMenu(3)->isEnabled());
    QVERIFY(nav().Abas().isTabEnabled(3));
    fichas.HabilitaFichas({2});
    QVERIFY(entradaMenu(2)->isEnabled());
    QVERIFY(nav().Abas().isTabEnabled(2));
}

void TesteNavegacaoFichas::desenhoDasAbas()
{
    abre({{"DT_ALIEN", "10/10/2009"}, {"IN_PRAZO", "S"}});
    TAbasFichas& abas = nav().Abas();
    const QColor marinho(0, 0, 128);
    QCOMPARE(abas.CorTexto(0), marinho);
    QCOMPARE(abas.CorTexto(3), marinho);
    QVERIFY(abas.CorTexto(1) != marinho);
    // The caption of the selected tab is drawn bold and wider than plain.
    QImage imagem(abas.size(), QImage::Format_ARGB32);
    imagem.fill(Qt::white);
    abas.render(&imagem);
    int marinhos = 0;
    for (int x = abas.tabRect(0).left(); x < abas.tabRect(0).right(); ++x)
        for (int y = 0; y < imagem.height(); ++y)
            marinhos += imagem.pixelColor(x, y) == marinho;
    QVERIFY(marinhos > 0);
}

void TesteNavegacaoFichas::limitesDaJanela()
{
    QWidget principal;
    principal.setGeometry(0, 0, 800, 60);
    QWidget editor;
    editor.setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    LimitaTamanhoJanela(&editor, &principal, 700, 12, 420);
    QCOMPARE(editor.minimumSize(), QSize(Escalado(&editor, 640), Escalado(&editor, 373)));
    QVERIFY(editor.maximumHeight() < QWIDGETSIZE_MAX);
    QVERIFY(editor.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // After a dozen resizes the window keeps its base size for good.
    LimitaTamanhoJanela(&editor, &principal, 700, 13, 420);
    QCOMPARE(editor.minimumSize(), QSize(700, 420));
    QCOMPARE(editor.maximumSize(), QSize(700, 420));
    QVERIFY(!editor.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

QTEST_MAIN(TesteNavegacaoFichas)
#include "TesteNavegacaoFichas.moc"
