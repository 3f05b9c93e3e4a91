// The real-estate statement editor walked as the user walks it: opened from
// the asset list, fields typed, pages changed through the tabs, every
// question answered by script; what it shows, what it stores, what closing
// keeps or deletes, and the export of what was typed.
#include "ApoioEstadoItem.h"
#include "ApoioJanelas.h"
#include "ApoioQuadro.h"
#include "ApoioRegistro.h"
#include "DadosTeste.h"
#include "ExportacoesComparadas.h"
#include "MensagensGravadas.h"
#include "RoteiroModais.h"
#include "editors/EstadoItemImovel.h"
#include "editors/TControlaNotebookMenu.h"
#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TFoAplicMP252.h"
#include "editors/janelas/TFoDatalien.h"
#include "editors/janelas/TFoDialcoef.h"
#include "editors/janelas/TFoDialred.h"
#include "editors/janelas/TFoGanimove.h"
#include "editors/janelas/TFoLimimov.h"
#include "editors/janelas/TGradeItens.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "engine/LeituraCampos.h"
#include "shell/janelas/SessaoContribuinte.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Index of the answers of the two-answer groups and of the reinvestment.
constexpr int kSim = 0;
constexpr int kNao = 1;
constexpr int kIntegral = 0;
constexpr int kParcial = 1;
constexpr int kNaoAplicou = 2;

void Responde(TFoPergunta* d, int botao)
{
    d->Resposta().Botao(botao)->click();
    d->BtOk()->click();
}

}  // namespace

class TesteEditorImovel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void casa1985DigitadaAteOImposto();
    void permutaComTorna();
    void vendaAPrazoDe2009();
    void respostasDeAplicacao_data();
    void respostasDeAplicacao();
    void desdobramentoAnualRecusadoEAceito();
    void fecharItemNovoIncompleto_data();
    void fecharItemNovoIncompleto();
    void perderOFocoGuardaAGradeDaResposta();
    void exportacaoIgualAoRestaurado();

private:
    // The asset list of the test's taxpayer and the editor its button
    // opened, made the active window; null with the test failed when it did
    // not become active.
    TFoGanimove* abreEditor(const char* botao);
    TFoGanimove* editor() const;
    void digita(const QString& campo, const QString& texto);
    void escolheOperacao(const QString& operacao);
    void responde(const char* grupo, int botao);
    bool mudaAba(int aba);
    QString rotulo(const QString& nome) const { return editor()->Rotulo(nome)->text(); }
    TTabela& tabela(const QString& nome) const { return editor()->Estado().Tabela(nome); }
    // The 2010 cash sale of the 1985 house with a gain of 100.000,00 typed
    // on the identification page, its questions answered, on to `aba`.
    void digitaCasa1985(const QString& valor = "150000,00");

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    std::unique_ptr<RoteiroModais> roteiro_;
    TFoAbGanho* lista_ = nullptr;
};

void TesteEditorImovel::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    roteiro_ = std::make_unique<RoteiroModais>();
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfTeste}, {"NM_NOME", "MARIA DA SILVA"}});
}

void TesteEditorImovel::cleanup()
{
    FechaListaBens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lista_ = nullptr;
    roteiro_.reset();
    mensagens_.reset();
    dados_.reset();
}

TFoGanimove* TesteEditorImovel::abreEditor(const char* botao)
{
    AbreListaBens(kCpfTeste);
    lista_ = FoAbGanho();
    if (!lista_)
        return nullptr;
    lista_->Botao(botao)->click();
    TFoGanimove* e = editor();
    if (e && (!QTest::qWaitForWindowExposed(e) || !MostraAtiva(e, {1000, 680}))) {
        QTest::qFail("o editor não ficou ativo", __FILE__, __LINE__);
        return nullptr;
    }
    return e;
}

TFoGanimove* TesteEditorImovel::editor() const { return lista_ ? lista_->findChild<TFoGanimove*>() : nullptr; }

void TesteEditorImovel::digita(const QString& campo, const QString& texto)
{
    TDBEdit* edit = editor()->Edit(campo);
    QVERIFY2(edit, qPrintable(campo));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    edit->home(false);
    QTest::keyClicks(edit, texto);
    QTest::keyClick(edit, Qt::Key_Tab);
    // What leaving the field left for later runs before the next action.
    QVERIFY(EsperaOcioso());
}

void TesteEditorImovel::escolheOperacao(const QString& operacao)
{
    auto* combo = editor()->findChild<TDBComboLista*>("DBCoIm_tx_oper");
    const int indice = combo->findText(operacao);
    QVERIFY(indice >= 0);
    combo->setCurrentIndex(indice);
    Q_EMIT combo->activated(indice);
}

void TesteEditorImovel::responde(const char* grupo, int botao)
{
    editor()->findChild<TDBRadioGroup*>(grupo)->Botao(botao)->click();
}

bool TesteEditorImovel::mudaAba(int aba)
{
    const bool mudou = editor()->Navegacao().MudaAba(aba);
    if (!EsperaOcioso())
        QTest::qFail("o laço de eventos não assentou", __FILE__, __LINE__);
    return mudou;
}

void TesteEditorImovel::digitaCasa1985(const QString& valor)
{
    digita("NM_ADQUIR", "JOSE DA SILVA");
    digita("NR_ADQUIR", "52998224725");
    digita("TX_BEM", "Casa da Rua das Flores, 120");
    digita("NM_LOGRA", "Rua das Flores");
    digita("NR_NUMERO", "120");
    digita("NM_BAIRRO", "Centro");
    digita("NM_MUNICIP", "Belo Horizonte");
    digita("NR_CEP", "30110000");
    TTabela& imove = editor()->Estado().TabelaItem();
    imove.edita();
    imove["SG_UF"].defineTexto("MG");
    escolheOperacao("Venda");
    digita("DT_AQUIS", "10031985");
    digita("DT_ALIEN", "20082010");
    digita("VR_ALIEN", valor);
    responde("DBRGPrazo", kNao);
    responde("DBRGReforma", kNao);
}

// The house of 1985 sold in cash on 20/08/2010 with a gain of 100.000,00:
// 20 % by the 1988 law, FR1 and FR2 from 1996 on, 15 % of 32.176,85.
void TesteEditorImovel::casa1985DigitadaAteOImposto()
{
    QVERIFY(abreEditor("BtNovoImovel"));
    QVERIFY(!lista_->isVisible());
    QCOMPARE(rotulo("LbItem"), QString("01  -  "));
    digitaCasa1985();
    QCOMPARE(rotulo("LaDescricao"), QString("Casa da Rua das Flores, 120"));

    // Owns another property: not the single-property exemption.
    roteiro_->quando<TFoLimimov>([](TFoLimimov* d) { Responde(d, kSim); });
    QVERIFY(mudaAba(1));
    QCOMPARE(roteiro_->pendentes(), 0);
    QCOMPARE(editor()->windowTitle(), QString("Bens Imóveis - Apuração do ganho de capital"));
    QCOMPARE(rotulo("LaTotBmi_vr_result1"), QString("150.000,00"));
    // Leaving the cost shows the new gain at once.
    digita("VR_PAGO", "50000,00");
    QCOMPARE(rotulo("LaTotBmi_Vr_Alien"), QString("150.000,00"));
    QCOMPARE(rotulo("LaTotBmi_vr_result1"), QString("100.000,00"));

    // No works from 1989 on, not bought in parts: no yearly breakdown.
    roteiro_->quando<TFoDialred>([](TFoDialred* d) {
        Responde(d, kNao);
        Responde(d, kNao);
    });
    QVERIFY(mudaAba(2));
    QCOMPARE(rotulo("LaTotBmi_pc_reduc"), QString("20%"));
    QCOMPARE(rotulo("LaTotBmi_vr_pasred"), QString("100.000,00"));
    QCOMPARE(rotulo("LaTotBmi_vr_result2"), QString("80.000,00"));
    QCOMPARE(rotulo("LaTotBmi_ft_reduc60"), QString("50,92%"));
    QCOMPARE(rotulo("LaTotBmi_vr_result4"), QString("32.176,85"));
    QVERIFY(editor()->findChild<QWidget*>("DBGrBmi_reduc")->isHidden());

    roteiro_->quando<TFoAplicMP252>([](TFoAplicMP252* d) { Responde(d, kNaoAplicou); });
    QVERIFY(mudaAba(3));
    QCOMPARE(editor()->Navegacao().PaginaAtual(), 4);
    QCOMPARE(rotulo("LaTotResult"), QString("32.176,85"));
    QCOMPARE(rotulo("LaTotImpDev"), QString("4.826,52"));
    QVERIFY(editor()->Rotulo("LaObservacaoVista")->isHidden());
    QVERIFY(editor()->findChild<QWidget*>("GrupoAplicacao")->isHidden());

    digita("VR_IMPOSTO", "1000,00");
    QCOMPARE(rotulo("LabExclusivoVista"), QString("31.176,85"));
    editor()->close();
    QTRY_VERIFY(!editor());
    QVERIFY(lista_->isVisible());
    QCOMPARE(ItensListados(*lista_->Grade(TFoAbGanho::Imovel)), QStringList{"01 Casa da Rua das Flores, 120"});
    const QList<QVariantMap> imove = LinhasGravadas("GC_IMOVE", QString());
    QCOMPARE(imove.size(), 1);
    QCOMPARE(imove[0]["IN_FICHACALCULO"].toString(), QString("S"));
    QCOMPARE(imove[0]["IN_FICHAPRAZO"].toString(), QString("N"));
    QCOMPARE(imove[0]["IN_MP252"].toString(), QString("N"));
    QVERIFY(mensagens_->textos().isEmpty());
}

// Choosing an exchange relabels and empties the sale value; choosing a
// sale again does it once more; the cost of the torna shows only then.
void TesteEditorImovel::permutaComTorna()
{
    QVERIFY(abreEditor("BtNovoImovel"));
    digitaCasa1985("80000,00");
    escolheOperacao("Permuta com recebimento de torna");
    QCOMPARE(rotulo("LbValorAlien"), QString("Valor da torna (R$)"));
    QCOMPARE(rotulo("LbValorAlienApuracao"), QString("Valor da torna (R$)"));
    QVERIFY(tabela("TbGc_apura")["VR_ALIEN"].vazio());
    QVERIFY(editor()->Edit("VR_ALIEN")->text().isEmpty());

    // Leaving with the torna missing names the torna.
    QVERIFY(!mudaAba(1));
    QCOMPARE(mensagens_->textos(), QStringList{"Valor da Torna deve ser informado."});
    mensagens_->limpa();
    digita("VR_ALIEN", "30000,00");
    QVERIFY(mudaAba(1));
    QVERIFY(mensagens_->textos().first().startsWith("    Por se tratar de torna"));
    QVERIFY(editor()->findChild<QWidget*>("LbCustoTorna")->isVisibleTo(editor()));
    digita("VR_PAGO", "90000,00");
    // The exchange's exemptions are asked as the computation page is left.
    roteiro_->quando<TFoLimimov>([](TFoLimimov* d) { Responde(d, kSim); });
    roteiro_->quando<TFoDialred>([](TFoDialred* d) {
        Responde(d, kNao);
        Responde(d, kNao);
    });
    // Torna 30.000 on a cost of 90.000: the cost of the torna is a quarter.
    QCOMPARE(rotulo("LaTotBmi_Vr_Custo"), QString("22.500,00"));
    QCOMPARE(rotulo("LaTotBmi_vr_result1"), QString("7.500,00"));

    mudaAba(0);
    QCOMPARE(roteiro_->pendentes(), 0);
    escolheOperacao("Venda");
    QCOMPARE(rotulo("LbValorAlien"), QString("Valor de alienação (R$)"));
    QVERIFY(tabela("TbGc_apura")["VR_ALIEN"].vazio());
}

// A sale of 2009 received in instalments in 2010: only the identification
// and the instalment pages; the answers about instalments and works are
// fixed; leaving the identification needs the notice answered "Sim".
void TesteEditorImovel::vendaAPrazoDe2009()
{
    QVERIFY(abreEditor("BtNovoImovel"));
    digita("NM_ADQUIR", "JOSE DA SILVA");
    digita("TX_BEM", "Terreno");
    escolheOperacao("Venda");
    digita("DT_AQUIS", "10032000");
    digita("DT_ALIEN", "10102009");
    QVERIFY(!editor()->findChild<QWidget*>("DBRGPrazo")->isEnabled());
    QVERIFY(!editor()->findChild<QWidget*>("DBRGReforma")->isEnabled());
    QCOMPARE(FichasHabilitadas(editor()->Estado()), (QList<int>{0, 3}));
    QCOMPARE(LeTexto(editor()->Estado().TabelaItem(), "IN_PRAZO"), QString("S"));

    roteiro_->quando<TFoDatalien>([](TFoDatalien* d) { d->BtNao()->click(); });
    QVERIFY(!mudaAba(3));
    QCOMPARE(editor()->Navegacao().AbaAtual(), 0);
    roteiro_->quando<TFoDatalien>([](TFoDatalien* d) { d->BtSim()->click(); });
    roteiro_->quando<TFoAplicMP252>([](TFoAplicMP252* d) { Responde(d, kNaoAplicou); });
    QVERIFY(mudaAba(3));
    QCOMPARE(editor()->Navegacao().PaginaAtual(), 3);
    QVERIFY(!mudaAba(1));
    QCOMPARE(editor()->Navegacao().PaginaAtual(), 3);
}

void TesteEditorImovel::respostasDeAplicacao_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("observacao");
    QTest::addColumn<QString>("imposto");
    QTest::newRow("integral")
        << kIntegral
        << "Obs.: O imposto devido é zero porque o alienante, residente no País, informou que no "
           "prazo de cento e oitenta dias contados da celebração do contrato, aplicou ou aplicará "
           "integralmente o produto da venda na aquisição de imóveis residenciais, conforme "
           "previsto no artigo 39 da Lei nº 11.196, de 21 de novembro de 2005. A sua "
           "inobservância importará em exigência do imposto com base no ganho de capital e dos "
           "acréscimos legais."
        << "0,00";
    // 40 % of the sale value applied: 60 % of the tax.
    QTest::newRow("parcial") << kParcial
                             << "Obs.: O imposto devido foi reduzido porque o alienante, residente no País, informou "
                                "que no prazo de cento e oitenta dias contados da celebração do contrato, aplicou ou "
                                "aplicará parcialmente o produto da venda na aquisição de imóveis residenciais, "
                                "conforme previsto no artigo 39 da Lei nº 11.196, de 21 de novembro de 2005."
                             << "2.895,91";
}

void TesteEditorImovel::respostasDeAplicacao()
{
    QFETCH(int, resposta);
    QFETCH(QString, observacao);
    QFETCH(QString, imposto);
    InsereImovel(kCpfTeste, "01",
                 {{"TX_BEM", "Casa"},
                  {"NM_ADQUIR", "JOSE DA SILVA"},
                  {"DT_AQUIS", "10/03/1985"},
                  {"DT_ALIEN", "20/08/2010"},
                  {"VR_ALIEN", 150000.00},
                  {"VR_PAGO", 50000.00},
                  {"IN_PRAZO", "N"},
                  {"IN_REFORMA", "N"},
                  {"IN_P1", "N"},
                  {"IN_P2", "N"},
                  {"IN_MP252", ""},
                  {"IN_OUTRIMO", "S"},
                  {"IN_OUTRALI", "S"},
                  {"IN_BAIXO", "S"}});
    QVERIFY(abreEditor("SbAbrirImov"));
    roteiro_->quando<TFoLimimov>([](TFoLimimov* d) { Responde(d, kSim); });
    roteiro_->quando<TFoAplicMP252>([resposta](TFoAplicMP252* d) { Responde(d, resposta); });
    QVERIFY(mudaAba(3));
    QCOMPARE(editor()->Navegacao().PaginaAtual(), 4);
    QCOMPARE(rotulo("LaObservacaoVista"), observacao);
    QVERIFY(editor()->Rotulo("LaObservacaoVista")->isVisibleTo(editor()));
    if (resposta == kIntegral) {
        QCOMPARE(rotulo("LaTotResult"), QString("0,00"));
        QCOMPARE(mensagens_->textos(), QStringList{observacao.mid(6)});
    } else {
        QVERIFY(editor()->findChild<QWidget*>("GrupoAplicacao")->isVisibleTo(editor()));
        digita("VR_APLICA", "200000,00");
        QCOMPARE(mensagens_->textos().value(0),
                 QString("O valor aplicado na aquisição de imóvel residencial não pode "
                         "ser maior que o valor de alienação."));
        digita("VR_APLICA", "60000,00");
        QCOMPARE(rotulo("LaPercAplic"), QString("40,00%"));
        QCOMPARE(rotulo("LaTotResult5"), QString("19.306,11"));
        QCOMPARE(rotulo("LabExclusivoVista"), QString("19.306,11"));
        QCOMPARE(rotulo("LabIsentoVista"), QString("80.693,89"));
    }
    QCOMPARE(rotulo("LaTotImpDev"), imposto);
}

// The yearly breakdown of a house bought in 1985 with works from 1989 on:
// OK is refused while the years do not add up to the cost.
void TesteEditorImovel::desdobramentoAnualRecusadoEAceito()
{
    InsereImovel(kCpfTeste, "01",
                 {{"TX_BEM", "Casa"},
                  {"NM_ADQUIR", "JOSE DA SILVA"},
                  {"DT_AQUIS", "10/03/1985"},
                  {"DT_ALIEN", "20/08/2010"},
                  {"VR_ALIEN", 150000.00},
                  {"VR_PAGO", 50000.00},
                  {"IN_PRAZO", "N"},
                  {"IN_REFORMA", "N"},
                  {"IN_OUTRIMO", "S"},
                  {"IN_OUTRALI", "S"},
                  {"IN_BAIXO", "S"}});
    QVERIFY(abreEditor("SbAbrirImov"));
    roteiro_->quando<TFoLimimov>([](TFoLimimov* d) { Responde(d, kSim); });
    QVERIFY(mudaAba(1));
    const auto linha = [this](const char* ano, double valor) {
        TTabela& reduc = tabela("TbGc_reduc");
        reduc.acrescenta();
        reduc["NR_ANO"].defineTexto(ano);
        reduc["VR_PARCELA"].defineNumero(valor);
        reduc.grava();
    };
    roteiro_->quando<TFoDialred>([](TFoDialred* d) { Responde(d, kSim); });
    roteiro_->quando<TFoDialcoef>([this, linha](TFoDialcoef* d) {
        linha("1985", 30000.00);
        d->BtOkClick();
        QCOMPARE(mensagens_->textos(), QStringList{"Total do Desdobramento difere do custo total de aquisição."});
        QVERIFY(d->isVisible());
        linha("1990", 20000.00);
        d->BtOkClick();
    });
    QVERIFY(mudaAba(2));
    QCOMPARE(roteiro_->pendentes(), 0);
    QCOMPARE(LinhasGravadas("GC_REDUC", QString()).size(), 2);
    QVERIFY(editor()->findChild<QWidget*>("DBGrBmi_reduc")->isVisibleTo(editor()));
    // 60 % of the gain bought in 1985 (20 %), 40 % in 1990 (none).
    QCOMPARE(rotulo("LaTotBmi_reduc"), QString("12.000,00"));
}

void TesteEditorImovel::fecharItemNovoIncompleto_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("sim") << int(BotaoSim);
    QTest::newRow("não") << int(BotaoNao);
}

// A new item closed without its description asks whether to leave and
// delete it: "Sim" leaves and the list no longer has it, "Não" stays.
void TesteEditorImovel::fecharItemNovoIncompleto()
{
    QFETCH(int, resposta);
    InsereImovel(kCpfTeste, "01", {{"TX_BEM", "Apartamento"}});
    QVERIFY(abreEditor("BtNovoImovel"));
    QCOMPARE(editor()->Estado().ObtemNrItem(), QString("02"));
    digita("NM_ADQUIR", "JOSE DA SILVA");
    mensagens_->responde(resposta);
    editor()->findChild<QPushButton*>("BitBtnSair")->click();
    // "Sim": the editor goes, from the event loop. "Não": it stays, also
    // once what the click left for later has run.
    if (resposta == BotaoSim)
        QTRY_VERIFY(!editor());
    else
        QVERIFY(EsperaOcioso());
    QVERIFY(!mensagens_->textos().isEmpty());
    QVERIFY(mensagens_->textos().first().startsWith("A especificação do bem, o nome do adquirente, as datas de "
                                                    "aquisição e alienação  e a resposta"));
    if (resposta == BotaoSim) {
        QVERIFY(!editor());
        QVERIFY(lista_->isVisible());
        QCOMPARE(ItensListados(*lista_->Grade(TFoAbGanho::Imovel)), QStringList{"01 Apartamento"});
        QCOMPARE(LinhasGravadas("GC_IMOVE", QString()).size(), 1);
    } else {
        QVERIFY(editor() && editor()->isVisible());
        QVERIFY(!lista_->isVisible());
    }
}

// Losing the focus saves the grid of the item's reinvestment answer, not
// the grid that happens to be on screen: the receipts of a partial
// reinvestment survive before the tax page was ever shown.
void TesteEditorImovel::perderOFocoGuardaAGradeDaResposta()
{
    InsereImovel(kCpfTeste, "01",
                 {{"TX_BEM", "Casa"},
                  {"NM_ADQUIR", "JOSE DA SILVA"},
                  {"DT_AQUIS", "10/03/2000"},
                  {"DT_ALIEN", "10/05/2010"},
                  {"VR_ALIEN", 150000.00},
                  {"VR_PAGO", 50000.00},
                  {"IN_PRAZO", "S"},
                  {"IN_REFORMA", "N"},
                  {"IN_MP252", "P"},
                  {"IN_OUTRIMO", "S"},
                  {"IN_OUTRALI", "S"},
                  {"IN_BAIXO", "S"}});
    InsereReceita(kCpfTeste, "1", "01", "05", {{"VR_RECEB", 50000.00}, {"VR_APLICA", 20000.00}});
    QVERIFY(abreEditor("SbAbrirImov"));
    QCOMPARE(editor()->Navegacao().PaginaAtual(), 0);
    editor()->GravaAoDesativar();
    const QMap<QString, QVariantMap> receitas = ReceitasGravadas("1", "01");
    QVERIFY(receitas.contains("05"));
    QCOMPARE(receitas["05"]["VR_RECEB"].toDouble(), 50000.00);
    QCOMPARE(receitas["05"]["VR_APLICA"].toDouble(), 20000.00);
}

// What the window stores exports as the same item restored from its
// backup: the lines of the real-estate records are equal, and the
// verification has nothing to report.
void TesteEditorImovel::exportacaoIgualAoRestaurado()
{
    QVERIFY(abreEditor("BtNovoImovel"));
    digitaCasa1985();
    roteiro_->quando<TFoLimimov>([](TFoLimimov* d) { Responde(d, kSim); });
    QVERIFY(mudaAba(1));
    digita("VR_PAGO", "50000,00");
    roteiro_->quando<TFoDialred>([](TFoDialred* d) {
        Responde(d, kNao);
        Responde(d, kNao);
    });
    QVERIFY(mudaAba(2));
    roteiro_->quando<TFoAplicMP252>([](TFoAplicMP252* d) { Responde(d, kNaoAplicou); });
    QVERIFY(mudaAba(3));
    editor()->close();
    QTRY_VERIFY(!editor());
    FechaListaBens();
    lista_ = nullptr;

    const ExportacoesComparadas r = ComparaExportacoes(dados_->dados(), kCpfTeste, dados_->pasta("exportacoes"));
    QVERIFY2(r.statusVerificacao == 0, qPrintable(r.verificacao));
    QVERIFY(!r.daJanela.isEmpty());
    QCOMPARE(r.daJanela, r.daCopia);
}

QTEST_MAIN(TesteEditorImovel)
#include "TesteEditorImovel.moc"
