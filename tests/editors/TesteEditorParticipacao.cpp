// The share-participation editor as the user drives it from the asset
// list: shares with tax withheld at source, real-estate fund quotas at
// 20 %, a change of kind that takes the cost rows and months with it, the
// company's CNPJ and the cost row without its kind.
#include "ApoioEditoresBens.h"
#include "ApoioJanelas.h"
#include "DiretorioTeste.h"
#include "ExportacoesComparadas.h"

#include "editors/EstadoItemParticipacao.h"
#include "editors/GradePrazo.h"
#include "editors/janelas/TDBLookupCombo.h"
#include "editors/janelas/TFoGanparti.h"
#include "editors/janelas/TGCGrid.h"
#include "shell/Erros.h"
#include "store/Campo.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <memory>

namespace {

// Rows of a table of the taxpayer, as "FIELD=value" of the fields asked.
QStringList Linhas(const QString& dir, const QString& tabela, const QStringList& campos)
{
    TTabela t;
    t.defineNomeTabela(tabela);
    t.defineDiretorio(dir);
    t.abre();
    FiltraContribuinte(t, kCpfEditores);
    QStringList linhas;
    for (t.primeiro(); !t.fim(); t.proximo()) {
        QStringList valores;
        for (const QString& c : campos)
            valores << t.campo(c).comoTexto();
        linhas << valores.join(u' ');
    }
    return linhas;
}

}  // namespace

class TesteEditorParticipacao : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void acoesComRetencao();
    void fundoImobiliario();
    void mudancaDeEspecie();
    void cnpjDaSociedade();
    void linhaDeCustoSemEspecie();
    void exportacaoIgualAoRestaurado();

private:
    // A new item's editor from the list, made the active window; null with
    // the test failed when it did not become active.
    TFoGanparti* novo();
    // New shares sold for 100.000,00, 1.000 of them at 50,00, typed up to
    // the tax page.
    void vendeAcoes();
    // New real-estate fund quotas sold for 100.000,00, 10 of them at
    // 5.000,00, typed up to the tax page.
    void vendeQuotasDeFundo();
    void identifica(const QString& especie, const QString& valor, bool prazo = false)
    {
        IdentificaParticipacao(editor_, especie, valor, prazo);
    }
    // The editor made the active window; false when it did not become active.
    bool ativa();

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    QPointer<TFoAbGanho> lista_;
    QPointer<TFoGanparti> editor_;
};

void TesteEditorParticipacao::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfEditores}, {"NM_NOME", "MARIA DA SILVA"}});
    lista_ = AbreLista();
}

void TesteEditorParticipacao::cleanup()
{
    delete lista_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mensagens_.reset();
    dados_.reset();
}

bool TesteEditorParticipacao::ativa()
{
    // What the last action left for later runs first: it could take the
    // activation away again.
    if (!EsperaOcioso())
        return false;
    editor_->activateWindow();
    return QTest::qWaitForWindowActive(editor_);
}

TFoGanparti* TesteEditorParticipacao::novo()
{
    lista_->SelecionaAba(TFoAbGanho::Participacao);
    lista_->Botao("BtNovoPS")->click();
    editor_ = lista_->findChild<TFoGanparti*>("FoGanparti");
    if (editor_ && !ativa()) {
        QTest::qFail("o editor não ficou ativo", __FILE__, __LINE__);
        return nullptr;
    }
    return editor_;
}

// Shares: the withholding is asked and compensated; a withholding equal to
// the tax leaves 0,00 after compensation, one cent more is refused.
void TesteEditorParticipacao::vendeAcoes()
{
    QVERIFY(novo());
    QCOMPARE(editor_->windowTitle(), QString("Participações Societárias - Identificação"));
    QVERIFY(editor_->BtPlanilha()->isEnabled());
    identifica("A", "100.000,00");
    QVERIFY(editor_->Navegacao().MudaAba(1));
    QCOMPARE(editor_->Navegacao().PaginaAtual(), 1);
    QVERIFY(ativa());
    editor_->Custos()->setFocus();
    DigitaCusto(*mensagens_, editor_->Custos(), {"1", "1000", "50"});
    QCOMPARE(TextoRotulo(editor_, "LaTotPs_Custo"), QString("50.000,00"));
    QVERIFY(editor_->Navegacao().MudaAba(3));
    QCOMPARE(editor_->Navegacao().PaginaAtual(), 4);
}

void TesteEditorParticipacao::acoesComRetencao()
{
    vendeAcoes();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TextoRotulo(editor_, "LaAliquota"), QString("15%"));
    QCOMPARE(TextoRotulo(editor_, "LaTotImpDev"), QString("7.500,00"));
    QVERIFY(editor_->Edit("VR_IMP_RENDA_FONTE")->isVisible());
    QVERIFY(editor_->Rotulo("LaTotImpDevidoAposComp")->isVisible());

    mensagens_->limpa();
    QVERIFY(!Digita(editor_, "VR_IMP_RENDA_FONTE", "7.500,01"));
    QCOMPARE(mensagens_->textos(), QStringList{"O imposto na fonte não pode ser maior que o imposto devido."});
    // Its box carries the help of the cash page, where the withholding is typed.
    QCOMPARE(mensagens_->mostradas.last().botoes, int(BotaoOk | BotaoAjuda));
    QCOMPARE(mensagens_->mostradas.last().contextoAjuda, AjudaImpostoVista);
    QVERIFY(Digita(editor_, "VR_IMP_RENDA_FONTE", "7.500,00"));
    QCOMPARE(TextoRotulo(editor_, "LaTotImpDevidoAposComp"), QString("0,00"));

    editor_->close();
    QTRY_VERIFY(!editor_);
    QCOMPARE(Linhas(dados_->dados(), "GC_PARTI", {"VR_IMP_RENDA_FONTE", "VR_IMP_DEV_APOS_COMP", "IN_FICHACUSTO"}),
             QStringList{"7500 0 S"});
    QCOMPARE(Linhas(dados_->dados(), "GC_QUOTA", {"CD_ESPECIE", "QT_ALIEN", "VR_PONDER"}), QStringList{"1 1000 50"});
}

void TesteEditorParticipacao::vendeQuotasDeFundo()
{
    QVERIFY(novo());
    identifica("F", "100.000,00");
    QVERIFY(editor_->Navegacao().MudaAba(1));
    QVERIFY(editor_->findChild<QLabel*>("LaEspecies")->text().endsWith(": 3 - Quota."));
    QVERIFY(ativa());
    editor_->Custos()->setFocus();
    DigitaCusto(*mensagens_, editor_->Custos(), {"Q", "10", "5000"});
    QVERIFY2(editor_->Navegacao().MudaAba(3), qPrintable(mensagens_->textos().join(u'|')));
}

// Real-estate fund quotas: 20 %, no withholding, "Quota" the only kind.
void TesteEditorParticipacao::fundoImobiliario()
{
    vendeQuotasDeFundo();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TextoRotulo(editor_, "LaAliquota"), QString("20%"));
    QCOMPARE(TextoRotulo(editor_, "LaTotImpDev"), QString("10.000,00"));
    QVERIFY(!editor_->Edit("VR_IMP_RENDA_FONTE")->isVisible());
    QVERIFY(!editor_->Rotulo("LaTotImpDevidoAposComp")->isVisible());
    QCOMPARE(Linhas(dados_->dados(), "GC_QUOTA", {"CD_ESPECIE"}), QStringList{"3"});
    // Shares are not a kind of fund quota.
    TCampo& especie = editor_->Estado().Tabela("TbGc_quota").campo("CD_ESPECIE");
    mensagens_->limpa();
    QVERIFY_THROWS_EXCEPTION(AbortoSilencioso, especie.defineTextoEntrada("1"));
    QVERIFY(mensagens_->textos().value(0).startsWith("Espécie de participação societária inválida"));
}

// From shares to quotas, after the question: the cost rows and the months
// typed go, the grid takes the quotas' variant; "Não" keeps everything.
void TesteEditorParticipacao::mudancaDeEspecie()
{
    QVERIFY(novo());
    identifica("A", "100.000,00", true);
    QVERIFY(editor_->Navegacao().MudaAba(1));
    QVERIFY(ativa());
    editor_->Custos()->setFocus();
    DigitaCusto(*mensagens_, editor_->Custos(), {"2", "100", "10"});
    QVERIFY(editor_->Navegacao().MudaAba(3));
    QCOMPARE(editor_->Navegacao().PaginaAtual(), 3);
    QVERIFY(ativa());
    editor_->Meses()->setFocus();
    DigitaMes(editor_->Meses(), 4, 1, "50000");
    QVERIFY(editor_->Meses()->Seleciona(5, 1));
    QVERIFY(editor_->Navegacao().MudaAba(0));
    QCOMPARE(Linhas(dados_->dados(), "GC_QUOTA", {"CD_ESPECIE"}), QStringList{"2"});

    mensagens_->responde(BotaoNao);
    editor_->Especie()->Botao(2)->click();
    QCOMPARE(editor_->Especie()->Valor(), QString("A"));
    QCOMPARE(editor_->Estado().SgPrazo().Celula(4, 1), QString("50.000,00"));

    mensagens_->responde(BotaoSim);
    editor_->Especie()->Botao(2)->click();
    QCOMPARE(editor_->Especie()->Valor(), QString("Q"));
    QVERIFY(mensagens_->textos().last().startsWith("Ao mudar a espécie de participação societária"));
    QCOMPARE(Linhas(dados_->dados(), "GC_QUOTA", {"CD_ESPECIE"}), QStringList());
    QCOMPARE(Linhas(dados_->dados(), "GC_ALIEN", {"NR_MES"}), QStringList());
    QCOMPARE(editor_->Estado().SgPrazo().Celula(4, 1), QString());
    QCOMPARE(editor_->Estado().SgPrazo().Tag(), int(GradePrazo::kTagQuotas));
    QCOMPARE(TextoRotulo(editor_, "LaTotPs_Custo"), QString("0,00"));
}

// A company not abroad needs its CNPJ to leave the identification; one
// abroad ("EX") does without, and the item can be closed.
void TesteEditorParticipacao::cnpjDaSociedade()
{
    QVERIFY(novo());
    identifica("Q", "50.000,00");
    QVERIFY(Digita(editor_, "NR_SOC", ""));
    mensagens_->limpa();
    QVERIFY(!editor_->Navegacao().MudaAba(1));
    QCOMPARE(mensagens_->textos(), QStringList{"CNPJ da sociedade não preenchido ou inválido"});
    QCOMPARE(mensagens_->mostradas.first().tipo, TipoCaixa::Erro);
    QVERIFY(editor_->Uf()->Vinculo().Escolhe("EX"));
    QVERIFY(editor_->Navegacao().MudaAba(1));
    QVERIFY(ativa());
    editor_->Custos()->setFocus();
    DigitaCusto(*mensagens_, editor_->Custos(), {"4", "10", "1000"});
    editor_->close();
    QTRY_VERIFY(!editor_);
    QCOMPARE(Linhas(dados_->dados(), "GC_PARTI", {"SG_UF", "NM_SOC"}), QStringList{"EX INDUSTRIAS REUNIDAS SA"});
}

// A row with a quantity and no kind: leaving it asks whether to drop it.
// Closing without any cost row asks whether to delete the item.
void TesteEditorParticipacao::linhaDeCustoSemEspecie()
{
    QVERIFY(novo());
    identifica("Q", "50.000,00");
    QVERIFY(editor_->Navegacao().MudaAba(1));
    QVERIFY(ativa());
    TGCGrid* custos = editor_->Custos();
    custos->setFocus();
    QTest::keyClick(custos, Qt::Key_Tab);
    QTest::keyClicks(custos, "10");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(custos->Tabela()->estado() == EstadoTabela::Inserindo);
    mensagens_->limpa();
    mensagens_->responde(BotaoNao);
    QVERIFY(!editor_->Navegacao().MudaAba(2));
    QCOMPARE(mensagens_->textos(),
             QStringList{"O campo espécie de participação deve ser preenchido e não o foi. "
                         "Deseja sair desta linha e deletar o registro?"});
    mensagens_->responde(BotaoSim);
    QVERIFY(editor_->Navegacao().MudaAba(2));
    QCOMPARE(Linhas(dados_->dados(), "GC_QUOTA", {"QT_ALIEN"}), QStringList());

    mensagens_->limpa();
    mensagens_->responde(BotaoSim);
    editor_->close();
    QTRY_VERIFY(!editor_);
    QVERIFY(mensagens_->textos().first().startsWith("Informe o custo de aquisição."));
    QCOMPARE(Linhas(dados_->dados(), "GC_PARTI", {"NR_ITEM"}), QStringList());
}

// Shares with their withholding and fund quotas, as the windows stored
// them, export the lines the same items give once restored from a backup,
// and the verification has nothing to report.
void TesteEditorParticipacao::exportacaoIgualAoRestaurado()
{
    vendeAcoes();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(Digita(editor_, "VR_IMP_RENDA_FONTE", "7.500,00"));
    editor_->close();
    QTRY_VERIFY(!editor_);
    vendeQuotasDeFundo();
    if (QTest::currentTestFailed())
        return;
    editor_->close();
    QTRY_VERIFY(!editor_);
    delete lista_;

    const ExportacoesComparadas r = ComparaExportacoes(dados_->dados(), kCpfEditores, dados_->pasta("exportacoes"));
    QVERIFY2(r.statusVerificacao == 0, qPrintable(r.verificacao));
    QVERIFY(!r.daJanela.isEmpty());
    QCOMPARE(r.daJanela, r.daCopia);
}

QTEST_MAIN(TesteEditorParticipacao)
#include "TesteEditorParticipacao.moc"
