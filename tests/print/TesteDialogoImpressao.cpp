// The print dialog shown for real (offscreen): its pages and buttons, the
// choice of taxpayers, items and months, the warnings, the run with its
// cancel button and its end, and the three destinations.
#include "ApoioImpressao.h"
#include "ApoioJanelas.h"
#include "ArquivosRoteirizados.h"
#include "DadosTeste.h"
#include "LeituraPdf.h"
#include "MensagensGravadas.h"
#include "print/DestinoImpressao.h"
#include "print/GravacaoPdf.h"
#include "print/TTelaGravada.h"
#include "print/janelas/DestinosImpressao.h"
#include "print/janelas/TFoDialImpr.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

const QString kMaria = QStringLiteral("11144477735");
const QString kJose = QStringLiteral("52998224725");

// findChild searches all descendants by object name and gives null when none matches the name and
// type.
template <class T> T* filho(QWidget* janela, const char* nome)
{
    return janela->findChild<T*>(QString::fromLatin1(nome));
}

void Clica(QWidget* janela, const char* nome)
{
    // A click only counts when the user could make it: a hidden or disabled button fails the
    // check. A failed QVERIFY2 returns from this helper only, so the calling test carries on with
    // the failure already recorded.
    QAbstractButton* botao = filho<QAbstractButton>(janela, nome);
    QVERIFY2(botao && botao->isVisible() && botao->isEnabled(), nome);
    // As a click on its caption: a radio button stretched by its layout
    // takes no click in its middle.
    botao->click();
}

// Hands the dialog's runs a recording; the jobs stay readable afterwards.
class Gravacoes {
public:
    // Each run the dialog starts gets a fresh DestinoRepassado built over the one destino held
    // here, so jobs from every run end up in one list. This has to be called again whenever the
    // dialog is rebuilt, as ComContribuinteAberto does.
    void Instala(TFoDialImpr& dialogo)
    {
        dialogo.criaDestino = [this] { return std::make_unique<DestinoRepassado>(destino); };
    }
    const QList<DestinoGravado::Trabalho>& trabalhos() const { return destino.Trabalhos(); }

    // The failure test sets its gatilho to an item's description so that drawing that item fails.
    DestinoQueFalha destino;
};

// PDF files in a folder, with a call once the first is in place.
class PdfQueInterrompe : public DestinoPdf {
public:
    PdfQueInterrompe(const QString& pasta, std::function<void()> aoGravar)
        : DestinoPdf(pasta), aoGravar_(std::move(aoGravar))
    { }
    // The file is written by the base class first, so the callback only runs once a whole PDF is
    // in the folder. std::exchange clears aoGravar_, so later deliveries never call it again.
    bool Entrega(const QString& cpf, TipoTrabalho tipo, const TTelaGravada& paginas) override
    {
        const bool gravou = DestinoPdf::Entrega(cpf, tipo, paginas);
        if (auto chamada = std::exchange(aoGravar_, nullptr))
            chamada();
        return gravou;
    }

private:
    std::function<void()> aoGravar_;
};

}  // namespace

class TesteDialogoImpressao : public QObject {
    Q_OBJECT
private slots:
    // Every test gets a fresh data folder and message recorder, and the rows go in before the
    // dialog is built so its taxpayer list sees both.
    void init()
    {
        dados_ = std::make_unique<DiretorioTeste>();
        mensagens_ = std::make_unique<MensagensGravadas>();
        InsereLinha("CONTRIBU", {{"NR_CPF", kMaria}, {"NM_NOME", "MARIA DA SILVA"}});
        InsereLinha("CONTRIBU", {{"NR_CPF", kJose}, {"NM_NOME", "JOSÉ SOUZA"}});
        // Maria: a truck sold in instalments (July and December) and a boat for cash in March.
        InsereMovel(kMaria, "01",
                    {{"TX_BEM", "CAMINHÃO"},
                     {"IN_PRAZO", "S"},
                     {"IN_BAIXO", "N"},
                     {"DT_ALIEN", "10/01/2010"},
                     {"VR_ALIEN", 100000.00},
                     {"VR_PAGO", 50000.00}});
        // Receipts for item 01 of kind "2", keyed by month: July and December.
        InsereReceitas(kMaria, "2", "01", {{"07", {{"VR_RECEB", 20000.00}}}, {"12", {{"VR_RECEB", 10000.00}}}});
        InsereMovel(kMaria, "02",
                    {{"TX_BEM", "LANCHA"},
                     {"IN_BAIXO", "N"},
                     {"DT_ALIEN", "15/03/2010"},
                     {"VR_ALIEN", 50000.00},
                     {"VR_PAGO", 40000.00}});
        InsereMovel(kJose, "01",
                    {{"TX_BEM", "MOTO"},
                     {"IN_BAIXO", "N"},
                     {"DT_ALIEN", "15/03/2010"},
                     {"VR_ALIEN", 30000.00},
                     {"VR_PAGO", 20000.00}});
        // The dialog remembers the last destination across instances (see the end of the preview
        // test), so that memory is cleared before building this one; otherwise one test's choice
        // would change the next one's defaults.
        TFoDialImpr::EsqueceUltimaSaida();
        dialogo_ = std::make_unique<TFoDialImpr>();
        gravacoes_ = std::make_unique<Gravacoes>();
        gravacoes_->Instala(*dialogo_);
    }

    // The dialog is destroyed first because its criaDestino lambda points at the Gravacoes object;
    // the data folder goes last.
    void cleanup()
    {
        dialogo_.reset();
        gravacoes_.reset();
        mensagens_.reset();
        dados_.reset();
    }

    // Opened with a taxpayer, the dialog skips the list page, shows the CPF with its punctuation
    // and has exactly that taxpayer selected.
    void comContribuinteAbertoVaiDiretoParaAsPartes()
    {
        ComContribuinteAberto(kJose);
        dialogo_->show();
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Partes);
        QVERIFY(filho<QLabel>(dialogo_.get(), "LaInstrucao")->isHidden());
        QVERIFY(filho<QLabel>(dialogo_.get(), "LbCpf")->isVisible());
        QCOMPARE(filho<QLineEdit>(dialogo_.get(), "Edcpf")->text(), "529.982.247-25");
        // The printer, or PDF files on a machine without one.
        for (const char* escolhido : {"RbDemonstrativo", "RbTudo", ImpressoraInstalada() ? "RbImpressora" : "RbPdf"})
            QVERIFY2(filho<QRadioButton>(dialogo_.get(), escolhido)->isChecked(), escolhido);
        // With every part chosen there is no next page, so only the print button is shown;
        // choosing parts brings BtOK back, as the DARF test shows.
        QVERIFY(filho<QPushButton>(dialogo_.get(), "BtOK")->isHidden());
        QVERIFY(filho<QPushButton>(dialogo_.get(), "BtImprimir")->isVisible());
        const QList<QListWidgetItem*> escolhidos = filho<QListWidget>(dialogo_.get(), "ListCont")->selectedItems();
        QCOMPARE(escolhidos.size(), 1);
        QCOMPARE(escolhidos[0]->text(), kJose + "  JOSÉ SOUZA");
    }

    void semContribuinteAbertoComecaPelaLista()
    {
        dialogo_->show();
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Declaracao);
        auto* lista = filho<QListWidget>(dialogo_.get(), "ListCont");
        // In name order: José, then Maria.
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(0)->text(), kJose + "  JOSÉ SOUZA");
        QVERIFY(lista->item(0)->isSelected());
        // BtOK follows the selection: it is enabled only while at least one taxpayer is selected.
        QVERIFY(filho<QPushButton>(dialogo_.get(), "BtOK")->isEnabled());
        lista->clearSelection();
        QVERIFY(!filho<QPushButton>(dialogo_.get(), "BtOK")->isEnabled());
    }

    // With two taxpayers selected, the CPF field reads "VÁRIOS", choosing parts is disabled and
    // each taxpayer gets a separate job, in the list's order.
    void doisContribuintesImprimemTudoCadaUmNoSeuTrabalho()
    {
        dialogo_->show();
        filho<QListWidget>(dialogo_.get(), "ListCont")->selectAll();
        Clica(dialogo_.get(), "BtOK");
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Partes);
        QCOMPARE(filho<QLineEdit>(dialogo_.get(), "Edcpf")->text(), "   VÁRIOS");
        QVERIFY(!filho<QRadioButton>(dialogo_.get(), "Rbpartes")->isEnabled());
        Clica(dialogo_.get(), "BtImprimir");
        QCOMPARE(mensagens_->textos(), QStringList{"Fim de impressão."});
        QVERIFY(!dialogo_->isVisible());
        QCOMPARE(gravacoes_->trabalhos().size(), 2);
        QCOMPARE(gravacoes_->trabalhos()[0].cpf, kJose);
        QCOMPARE(gravacoes_->trabalhos()[1].cpf, kMaria);
        // Maria: two statements and the consolidation page.
        QCOMPARE(gravacoes_->trabalhos()[1].paginas.pagina(), 3);
    }

    // Choosing the DARF as the output raises a warning box with a help button and its help
    // context.
    void darfAvisaDaCausaMortis()
    {
        dialogo_->show();
        Clica(dialogo_.get(), "BtOK");
        Clica(dialogo_.get(), "RbDarf");
        QCOMPARE(mensagens_->mostradas.size(), 1);
        const PedidoMensagem& aviso = mensagens_->mostradas[0];
        QVERIFY(aviso.texto.contains("\"causa mortis\""));
        QCOMPARE(aviso.tipo, TipoCaixa::Aviso);
        QCOMPARE(aviso.contextoAjuda, AjudaCausaMortis);
        QVERIFY(aviso.botoes & BotaoAjuda);
    }

    // Path through the pages: Partes, then the months page, then the items page, then printing.
    // Pressing OK with no month checked leaves the dialog on the months page with a message. With
    // only July checked, the single DARF page is the July instalment's.
    void umOuMaisDarfPedeOsMesesEImprimeOsEscolhidos()
    {
        ComContribuinteAberto(kMaria);
        dialogo_->show();
        Clica(dialogo_.get(), "RbDarf");
        Clica(dialogo_.get(), "Rbpartes");
        QVERIFY(filho<QPushButton>(dialogo_.get(), "BtOK")->isVisible());
        Clica(dialogo_.get(), "BtOK");
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Darf);
        // This drops the warning that choosing the DARF showed, so only this step's messages are
        // compared.
        mensagens_->limpa();
        Clica(dialogo_.get(), "BtOK");
        QCOMPARE(mensagens_->textos(), QStringList{"Selecione os meses que deseja imprimir"});
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Darf);
        filho<QCheckBox>(dialogo_.get(), "CkMes7")->setChecked(true);
        Clica(dialogo_.get(), "BtOK");
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Itens);
        auto* moveis = filho<QListWidget>(dialogo_.get(), "ListaMoveis");
        QCOMPARE(moveis->count(), 2);
        QCOMPARE(moveis->item(0)->text(), "01  CAMINHÃO");
        moveis->selectAll();
        mensagens_->limpa();
        Clica(dialogo_.get(), "BtImprimir");
        QCOMPARE(mensagens_->textos(), QStringList{"Fim de impressão."});
        QCOMPARE(gravacoes_->trabalhos().size(), 1);
        const TTelaGravada& darfs = gravacoes_->trabalhos()[0].paginas;
        QCOMPARE(darfs.pagina(), 1);
        QCOMPARE(TextosDaLinha(darfs, 1, 10).last(), "31/08/2010");
    }

    // Items are chosen by entry: selecting the second entry prints only item 02 on one page, and
    // with parts chosen there is no consolidation page.
    void itensEscolhidosPeloNumeroDaEntrada()
    {
        ComContribuinteAberto(kMaria);
        dialogo_->show();
        Clica(dialogo_.get(), "Rbpartes");
        Clica(dialogo_.get(), "BtOK");
        auto* moveis = filho<QListWidget>(dialogo_.get(), "ListaMoveis");
        moveis->item(1)->setSelected(true);
        Clica(dialogo_.get(), "BtImprimir");
        QCOMPARE(gravacoes_->trabalhos().size(), 1);
        const TTelaGravada& tela = gravacoes_->trabalhos()[0].paginas;
        QCOMPARE(tela.pagina(), 1);
        QVERIFY(Procura(tela, "LANCHA"));
        QVERIFY(!Procura(tela, "CONSOLIDAÇÃO DOS RESULTADOS DOS ZELT - R$"));
    }

    // Cancel steps back one page from the items page and closes the dialog only from Partes.
    void cancelarNosItensVoltaAsPartes()
    {
        ComContribuinteAberto(kMaria);
        dialogo_->show();
        Clica(dialogo_.get(), "Rbpartes");
        Clica(dialogo_.get(), "BtOK");
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Itens);
        Clica(dialogo_.get(), "BtCancelar");
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Partes);
        QVERIFY(dialogo_->isVisible());
        QVERIFY(filho<QPushButton>(dialogo_.get(), "BtOK")->isVisible());
        Clica(dialogo_.get(), "BtCancelar");
        QVERIFY(!dialogo_->isVisible());
    }

    // A taxpayer whose only sale owes no tax has no DARF: the message is shown and the dialog
    // stays open on Partes.
    void semDarfFicaAberto()
    {
        ComContribuinteAberto(kJose);
        dialogo_->show();
        Clica(dialogo_.get(), "RbDarf");
        mensagens_->limpa();
        Clica(dialogo_.get(), "BtImprimir");
        QCOMPARE(mensagens_->textos(), QStringList{"Não existe Darf a ser impresso."});
        QVERIFY(dialogo_->isVisible());
        QCOMPARE(dialogo_->PaginaAtual(), TFoDialImpr::Partes);
    }

    // "sim" confirms the stop before anything is delivered, giving 0 of 1; "não" lets the run go
    // on to its normal end.
    void interromperPedeConfirmacao_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("fim");
        QTest::newRow("sim") << int(BotaoSim) << "Impressão interrompida. Contribuintes impressos: 0 de 1.";
        QTest::newRow("não") << int(BotaoNao) << "Fim de impressão.";
    }

    void interromperPedeConfirmacao()
    {
        QFETCH(int, resposta);
        QFETCH(QString, fim);
        ComContribuinteAberto(kMaria);
        dialogo_->show();
        // The recorder gives this answer to the confirmation question.
        mensagens_->responde(resposta);
        // Pressed while the run lets the events go by, before its first item.
        QTimer::singleShot(0, dialogo_.get(), [this] {
            QVERIFY(dialogo_->Imprimindo());
            Clica(dialogo_.get(), "BtCancelar");
        });
        Clica(dialogo_.get(), "BtImprimir");
        QCOMPARE(mensagens_->textos(), (QStringList{"Confirma interrupção da impressão ?", fim}));
        QCOMPARE(mensagens_->mostradas[0].tipo, TipoCaixa::Pergunta);
    }

    // The error names the CPF and the item, takes the place of the closing message, leaves nothing
    // delivered and keeps the dialog open.
    void falhaAoDesenharTerminaComErroSemFimDeImpressao()
    {
        ComContribuinteAberto(kMaria);
        gravacoes_->destino.gatilho = QStringLiteral("LANCHA");
        dialogo_->show();
        Clica(dialogo_.get(), "BtImprimir");
        QCOMPARE(mensagens_->textos(),
                 QStringList{"Erro na impressão do CPF 111.444.777-35, bem móvel item 02: falha simulada"});
        QCOMPARE(mensagens_->mostradas[0].tipo, TipoCaixa::Erro);
        QVERIFY(gravacoes_->trabalhos().isEmpty());
        QVERIFY(dialogo_->isVisible());
    }

    void arquivosPdfNaPastaEscolhida()
    {
        ComContribuinteAberto(kMaria);
        // Clearing criaDestino makes the dialog use its own destinations, here real PDF files.
        dialogo_->criaDestino = nullptr;
        QTemporaryDir pasta;
        ArquivosRoteirizados arquivos;
        // The queued path answers the dialog's folder prompt.
        arquivos.pastas.enqueue(pasta.path());
        dialogo_->show();
        Clica(dialogo_.get(), "RbPdf");
        Clica(dialogo_.get(), "BtImprimir");
        // The closing message says where the files went.
        QCOMPARE(mensagens_->textos(),
                 QStringList{"Fim de impressão. Os arquivos foram gravados na pasta " +
                             QDir::toNativeSeparators(pasta.path()) + "."});
        const QString pdf = pasta.filePath(kMaria + "-DEMONSTRATIVO.pdf");
        // Three pages: the two statements and the consolidation.
        QCOMPARE(PaginasDoPdf(pdf), 3);
        QVERIFY(TextoDoPdf(pdf, 1).contains("CAMINHÃO"));
    }

    void pdfInterrompidoDeixaSoDocumentosInteiros()
    {
        dialogo_->show();
        filho<QListWidget>(dialogo_.get(), "ListCont")->selectAll();
        Clica(dialogo_.get(), "BtOK");
        QTemporaryDir pasta;
        // José's statement is written; the user stops before Maria's.
        dialogo_->criaDestino = [this, &pasta] {
            return std::make_unique<PdfQueInterrompe>(pasta.path(), [this] {
                QTimer::singleShot(0, dialogo_.get(), [this] { Clica(dialogo_.get(), "BtCancelar"); });
            });
        };
        mensagens_->responde(BotaoSim);
        Clica(dialogo_.get(), "BtImprimir");
        QCOMPARE(mensagens_->textos(),
                 (QStringList{"Confirma interrupção da impressão ?",
                              "Impressão interrompida. Contribuintes impressos: 1 de 2."}));
        // Only whole documents under their final names, nothing else.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kJose + "-DEMONSTRATIVO.pdf"});
        const QString pdf = pasta.filePath(kJose + "-DEMONSTRATIVO.pdf");
        // Two pages: the single item and its consolidation.
        QCOMPARE(PaginasDoPdf(pdf), 2);
        QVERIFY(TextoDoPdf(pdf, 1).contains("MOTO"));
    }

    void visualizacaoMostraAsPaginas()
    {
        ComContribuinteAberto(kMaria);
        dialogo_->criaDestino = nullptr;
        dialogo_->show();
        Clica(dialogo_.get(), "RbVisualizar");
        int paginas = -1;
        // The preview is modal and would block the click, so the helper reads its page count and
        // rejects it once it appears.
        QuandoModalAparecer<QPrintPreviewDialog>([&paginas](QPrintPreviewDialog* d) {
            if (auto* previa = d->findChild<QPrintPreviewWidget*>())
                paginas = previa->pageCount();
            d->reject();
        });
        Clica(dialogo_.get(), "BtImprimir");
        QCOMPARE(paginas, 3);
        // The pages were seen: no closing box.
        QVERIFY(mensagens_->textos().isEmpty());
        QVERIFY(!dialogo_->isVisible());
        // The next dialog of the program's run starts on the same destination.
        ComContribuinteAberto(kMaria);
        QVERIFY(filho<QRadioButton>(dialogo_.get(), "RbVisualizar")->isChecked());
    }

private:
    // The dialog as the main window opens it with a taxpayer open.
    void ComContribuinteAberto(const QString& cpf)
    {
        // The old dialog is destroyed and its criaDestino with it, so the recording is installed
        // again on the new one.
        dialogo_ = std::make_unique<TFoDialImpr>(cpf);
        gravacoes_->Instala(*dialogo_);
    }

    // cleanup resets these in an explicit order rather than leaving it to declaration order.
    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    std::unique_ptr<TFoDialImpr> dialogo_;
    std::unique_ptr<Gravacoes> gravacoes_;
};

// The .moc include is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TesteDialogoImpressao)
#include "TesteDialogoImpressao.moc"
