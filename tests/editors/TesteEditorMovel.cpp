// The movable-goods editor as the user drives it from the asset list: a
// cash sale exempt by its value and one taxed, an earlier year's
// instalment sale with its 2010 receipts, the identification checks in
// their order, and the deletion question of an incomplete new item.
#include "ApoioEditoresBens.h"
#include "DiretorioTeste.h"
#include "ExportacoesComparadas.h"

#include "editors/EstadoItem.h"
#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TFoGanbmove.h"
#include "editors/janelas/TGradeItens.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <memory>

namespace {

QVariantMap LinhaBmove(const QString& dir, const QString& item)
{
    TTabela t;
    t.defineNomeTabela("GC_BMOVE");
    t.defineDiretorio(dir);
    t.abre();
    FiltraContribuinte(t, kCpfEditores);
    QVariantMap m;
    for (t.primeiro(); !t.fim(); t.proximo())
        if (t.campo("NR_ITEM").comoTexto() == item)
            for (TCampo* c : t.campos())
                m.insert(c->nome(), c->comoTexto());
    return m;
}

}  // namespace

class TesteEditorMovel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void vendaAVista_data();
    void vendaAVista();
    void prazoDeAnoAnterior();
    void identificacaoNaOrdem();
    void novoIncompletoEExcluido();
    void exportacaoIgualAoRestaurado();

private:
    // A new item's editor from the list, made the active window; null with
    // the test failed when it did not become active.
    TFoGanbmove* novo();
    void identifica(const QString& valor, const QString& alienacao = "15/03/2010")
    {
        IdentificaMovel(editor_, valor, alienacao);
    }
    // A new car sold in cash for `valor`, bought for 20.000,00, typed up to
    // its tax page; `pergunta`: the small-value question comes, answered
    // "NÃO".
    void vendeAVista(const QString& valor, bool pergunta);
    // A new car sold in instalments in 2008, typed up to its month grid
    // with three 2010 receipts of 1.000,00 at 40 % gain and 60,00 paid.
    void recebePrazoDe2008();
    void fecha();

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    QPointer<TFoAbGanho> lista_;
    QPointer<TFoGanbmove> editor_;
};

void TesteEditorMovel::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfEditores}, {"NM_NOME", "MARIA DA SILVA"}});
    lista_ = AbreLista();
}

void TesteEditorMovel::cleanup()
{
    delete lista_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mensagens_.reset();
    dados_.reset();
}

TFoGanbmove* TesteEditorMovel::novo()
{
    lista_->SelecionaAba(TFoAbGanho::Movel);
    lista_->Botao("SbNovoMov")->click();
    editor_ = lista_->findChild<TFoGanbmove*>("FoGanbmove");
    if (editor_) {
        editor_->activateWindow();
        if (!QTest::qWaitForWindowActive(editor_)) {
            QTest::qFail("o editor não ficou ativo", __FILE__, __LINE__);
            return nullptr;
        }
    }
    return editor_;
}

void TesteEditorMovel::vendaAVista_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("pergunta");  // the small-value question, answered "NÃO"
    QTest::addColumn<QString>("impostoDevido");
    QTest::addColumn<QString>("isento");
    QTest::addColumn<QString>("baixo");
    QTest::newRow("30.000,00 isento") << "30.000,00" << true << "0,00"
                                      << "10.000,00"
                                      << "N";
    QTest::newRow("35.000,01 tributado") << "35.000,01" << false << "2.250,00"
                                         << "0,00"
                                         << "S";
}

void TesteEditorMovel::vendeAVista(const QString& valor, bool pergunta)
{
    QVERIFY(novo());
    QVERIFY(!lista_->isVisible());
    QCOMPARE(editor_->windowTitle(), QString("Bens Móveis - Identificação"));
    identifica(valor);
    editor_->Prazo()->Botao(1)->click();

    RoteiroModais roteiro;
    QStringList perguntas;
    if (pergunta)
        roteiro.quando<QDialog>([&perguntas](QDialog* d) {
            perguntas << d->objectName();
            RespondeDialogo(1)(d);
        });
    QVERIFY(editor_->Navegacao().MudaAba(1));
    QCOMPARE(perguntas.size(), pergunta ? 1 : 0);
    QCOMPARE(editor_->windowTitle(), QString("Bens Móveis - Apuração do ganho de capital"));
    QVERIFY(Digita(editor_, "VR_PAGO", "20.000,00"));
    QVERIFY(editor_->Navegacao().MudaAba(2));
    QCOMPARE(editor_->Navegacao().PaginaAtual(), 3);
}

void TesteEditorMovel::fecha()
{
    editor_->close();
    QTRY_VERIFY(!editor_);
    QVERIFY(lista_->isVisible());
}

void TesteEditorMovel::vendaAVista()
{
    QFETCH(QString, valor);
    QFETCH(bool, pergunta);
    QFETCH(QString, impostoDevido);
    QFETCH(QString, isento);
    QFETCH(QString, baixo);
    vendeAVista(valor, pergunta);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(editor_->windowTitle(), QString("Bens Móveis - Alienação à vista e cálculo do imposto"));
    QCOMPARE(TextoRotulo(editor_, "LaTotImpDev"), impostoDevido);
    QCOMPARE(TextoRotulo(editor_, "LabIsentoVista"), isento);
    const QString informacao = "O imposto devido é igual a zero tendo em vista que, pelos dados digitados, o ganho de "
                               "capital está isento de tributação. ";
    QCOMPARE(mensagens_->textos().contains(informacao), pergunta);

    fecha();
    const QVariantMap linha = LinhaBmove(dados_->dados(), "01");
    QCOMPARE(linha.value("IN_BAIXO").toString(), baixo);
    QCOMPARE(linha.value("TX_OPER").toString(), QString("Venda"));
    QCOMPARE(linha.value("NR_ADQUIR").toString(), QString("52998224725"));
    QCOMPARE(linha.value("IN_FICHACALCULO").toString(), QString("S"));
    QCOMPARE(linha.value("IN_FICHAPRAZO").toString(), QString("N"));
    QVERIFY(lista_->Botao("SbAbrirMov")->isEnabled());
}

// Sold in 2008 in instalments: the answer is fixed, the computation page is
// off, and the 2010 receipts go into GC_ALIEN with the window's closing.
void TesteEditorMovel::recebePrazoDe2008()
{
    QVERIFY(novo());
    identifica({}, "10/06/2008");
    QVERIFY(!editor_->Prazo()->isEnabled());
    QCOMPARE(editor_->Prazo()->Valor(), QString("S"));
    // The computation page cannot be entered.
    QVERIFY(!editor_->Navegacao().MudaAba(1));
    QCOMPARE(editor_->Navegacao().AbaAtual(), 0);

    RoteiroModais roteiro;
    roteiro.quando<QDialog>([](QDialog* d) { d->findChild<QPushButton*>("BtSim")->click(); });
    QVERIFY(editor_->Navegacao().MudaAba(2));
    QCOMPARE(editor_->Navegacao().PaginaAtual(), 2);
    TGradeMeses* meses = editor_->Meses();
    editor_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor_));
    meses->setFocus();
    const int linhas[] = {3, 7, 11};
    for (int mes : linhas) {
        DigitaMes(meses, mes, 1, "1000");
        DigitaMes(meses, mes, 2, "40");
        DigitaMes(meses, mes, 5, "60");
    }
    QVERIFY(meses->Seleciona(1, 1));
}

void TesteEditorMovel::prazoDeAnoAnterior()
{
    recebePrazoDe2008();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(editor_->Estado().SgPrazo().Celula(3, 3), QString("400,00"));
    QCOMPARE(editor_->Estado().SgPrazo().Celula(13, 1), QString("3.000,00"));

    fecha();
    TTabela alien;
    alien.defineNomeTabela("GC_ALIEN");
    alien.defineDiretorio(dados_->dados());
    alien.abre();
    FiltraContribuinte(alien, kCpfEditores);
    QStringList meses2010;
    for (alien.primeiro(); !alien.fim(); alien.proximo())
        meses2010 << alien.campo("NR_MES").comoTexto() + " " + alien.campo("VR_RECEB").comoTexto() + " " +
                alien.campo("VR_IMPPAGO").comoTexto();
    QCOMPARE(meses2010, QStringList({"03 1000 60", "07 1000 60", "11 1000 60"}));
    const QVariantMap linha = LinhaBmove(dados_->dados(), "01");
    QCOMPARE(linha.value("IN_PRAZO").toString(), QString("S"));
    QCOMPARE(linha.value("IN_FICHAPRAZO").toString(), QString("S"));
    QCOMPARE(linha.value("IN_FICHAAPURACAO").toString(), QString("N"));
}

// Each missing answer is told in the order of the page and keeps the user
// on it.
void TesteEditorMovel::identificacaoNaOrdem()
{
    QVERIFY(novo());
    const QStringList esperadas = {"Nome do Adquirente deve ser informado.",
                                   "Especificação do bem deve ser informada.",
                                   "Descrição da Operação deve ser informada.",
                                   "Data deve ser informada.",
                                   "Data deve ser informada.",
                                   "Valor de Alienação deve ser informado.",
                                   "A pergunta \"A alienação foi a prazo/prestação?\" deve ser respondida."};
    const std::function<void()> preenche[] = {
        [this] { QVERIFY(Digita(editor_, "NM_ADQUIR", "JOSE DE SOUZA")); },
        [this] { QVERIFY(Digita(editor_, "TX_BEM", "Moto")); },
        [this] { QVERIFY(editor_->Natureza()->Vinculo().Escolhe("Doação")); },
        [this] { QVERIFY(Digita(editor_, "DT_AQUIS", "10/05/2005")); },
        [this] { QVERIFY(Digita(editor_, "DT_ALIEN", "15/03/2010")); },
        [this] { QVERIFY(Digita(editor_, "VR_ALIEN", "50.000,00")); },
        [this] { editor_->Prazo()->Botao(0)->click(); },
    };
    for (int i = 0; i < esperadas.size(); ++i) {
        mensagens_->limpa();
        QVERIFY(!editor_->Navegacao().MudaAba(1));
        QCOMPARE(editor_->Navegacao().AbaAtual(), 0);
        QCOMPARE(mensagens_->textos(), QStringList{esperadas[i]});
        preenche[i]();
    }
    // A taxable instalment sale: the last tab shows the month grid.
    QVERIFY(Digita(editor_, "NR_ADQUIR", "52998224725"));
    QVERIFY(editor_->Navegacao().MudaAba(2));
    QCOMPARE(editor_->Navegacao().PaginaAtual(), 2);
}

// A new item left without its answers is deleted by the list, after the
// question; "Não" keeps the window.
void TesteEditorMovel::novoIncompletoEExcluido()
{
    QVERIFY(novo());
    QCOMPARE(editor_->NrItem(), QString("01"));
    QVERIFY(Digita(editor_, "TX_BEM", "Barco"));
    mensagens_->responde(BotaoNao);
    editor_->close();
    QVERIFY(editor_ && editor_->isVisible());
    QVERIFY(mensagens_->textos().last().startsWith("A especificação do bem, o nome do adquirente, as datas de "
                                                   "aquisição e alienação  e a resposta"));
    mensagens_->responde(BotaoSim);
    editor_->close();
    QTRY_VERIFY(!editor_);
    QVERIFY(lista_->isVisible());
    QVERIFY(LinhaBmove(dados_->dados(), "01").isEmpty());
    QVERIFY(!lista_->Botao("SbAbrirMov")->isEnabled());
}

// The taxed car, the exempt one and the 2008 instalment sale, as the
// windows stored them, export the lines the same items give once restored
// from a backup, and the verification has nothing to report.
void TesteEditorMovel::exportacaoIgualAoRestaurado()
{
    vendeAVista("35.000,01", false);
    if (QTest::currentTestFailed())
        return;
    fecha();
    vendeAVista("30.000,00", true);
    if (QTest::currentTestFailed())
        return;
    fecha();
    recebePrazoDe2008();
    if (QTest::currentTestFailed())
        return;
    fecha();
    delete lista_;

    const ExportacoesComparadas r = ComparaExportacoes(dados_->dados(), kCpfEditores, dados_->pasta("exportacoes"));
    QVERIFY2(r.statusVerificacao == 0, qPrintable(r.verificacao));
    QVERIFY(!r.daJanela.isEmpty());
    QCOMPARE(r.daJanela, r.daCopia);
}

QTEST_MAIN(TesteEditorMovel)
#include "TesteEditorMovel.moc"
