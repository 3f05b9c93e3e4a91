// The verification window shown for real (offscreen): the run started by
// its showing, the Cancel button, and printing through the page surface to
// a PDF file.
#include "ApoioJanelas.h"
#include "DadosTeste.h"
#include "DadosVerificacao.h"
#include "LeituraPdf.h"
#include "MensagensGravadas.h"
#include "print/TTelaImpressao.h"
#include "print/janelas/DestinosImpressao.h"
#include "shell/janelas/SessaoContribuinte.h"
#include "shell/janelas/TFoDialGc.h"
#include "shell/janelas/TFoPrincipal.h"
#include "verify/RelatorioPendencias.h"
#include "verify/VerificaPendencias.h"
#include "verify/janelas/TFoPendenc.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// What the window showed once its run was over.
struct JanelaVista {
    // Stays false until Observa runs, so a test can tell the observation happened.
    bool vista = false;
    QStringList lista;
    QString erros, avisos;
    bool totaisVisiveis = false, interrompidaVisivel = false;
    bool okVisivel = false, cancelarVisivel = false, imprimirHabilitado = false;
    QSize tamanho;
};

// Recursive lookup by objectName; gives null when no child has that name and type.
template <class T> T* filho(QWidget* janela, const char* nome)
{
    return janela->findChild<T*>(QString::fromLatin1(nome));
}

// Acts on the verification window once its checks are over; polls without
// blocking, since the run itself lets the event loop turn.
void QuandoVerificacaoTerminar(std::function<void(TFoPendenc*)> acao)
{
    // Has no parent and deletes itself via deleteLater after acting. It polls every 5 ms.
    auto* relogio = new QTimer;
    QObject::connect(relogio, &QTimer::timeout, [relogio, acao] {
        auto* janela = qobject_cast<TFoPendenc*>(QApplication::activeModalWidget());
        // Waits until the active modal widget is a TFoPendenc that is no longer running and shows
        // its Ok button.
        if (!janela || janela->Executando() || !filho<QPushButton>(janela, "BtOk")->isVisible())
            return;
        // Stopped and scheduled for deletion before `acao`, so the action's own event processing
        // cannot fire it again.
        relogio->stop();
        relogio->deleteLater();
        acao(janela);
    });
    relogio->start(5);
}

JanelaVista Observa(TFoPendenc* janela)
{
    JanelaVista v;
    v.vista = true;
    auto* lista = filho<QListWidget>(janela, "LbPendencias");
    for (int i = 0; i < lista->count(); ++i)
        v.lista << lista->item(i)->text();
    v.erros = filho<QLabel>(janela, "LaTotalErros")->text();
    v.avisos = filho<QLabel>(janela, "LaTotalAvisos")->text();
    v.totaisVisiveis = filho<QWidget>(janela, "PaTotais")->isVisible();
    v.interrompidaVisivel = filho<QLabel>(janela, "LaInterrompida")->isVisible();
    v.okVisivel = filho<QPushButton>(janela, "BtOk")->isVisible();
    v.cancelarVisivel = filho<QPushButton>(janela, "BtCancelar")->isVisible();
    v.imprimirHabilitado = filho<QPushButton>(janela, "BtImprimir")->isEnabled();
    v.tamanho = janela->size();
    return v;
}

void ClicaOk(TFoPendenc* janela) { QTest::mouseClick(filho<QPushButton>(janela, "BtOk"), Qt::LeftButton); }

// What the next verification window shows at the end of its run; then Ok.
std::shared_ptr<JanelaVista> ObservaEFecha()
{
    // Shared so the caller can read what the lambda wrote after this function has returned.
    auto vista = std::make_shared<JanelaVista>();
    QuandoVerificacaoTerminar([vista](TFoPendenc* j) {
        *vista = Observa(j);
        ClicaOk(j);
    });
    return vista;
}

// The run clicks on the window at its n-th turn.
void AgeNaVez(int vez, std::function<void(TFoPendenc*)> acao)
{
    // The hook receives the run's TPendencias before the window is shown, letting the test wrap
    // deixaRodar.
    InstalaJanelaVerificacao([vez, acao](TPendencias& p) {
        int vezes = 0;
        // `vezes` is held by reference, so deixaRodar must not be called after this lambda
        // returns.
        p.deixaRodar = [&vezes, vez, acao] {
            // Acts on the window only on the vez-th call. Every call then processes events so
            // clicks and keys take effect.
            if (++vezes == vez)
                acao(qobject_cast<TFoPendenc*>(QApplication::activeModalWidget()));
            QCoreApplication::processEvents();
        };
        TFoPendenc::Mostra(p);
    });
}

// A taxpayer plus two properties with an empty NR_NUMERO: two warnings and no errors.
void DoisAvisos()
{
    InsereContribuinte();
    ImovelCorreto("01", {{"NR_NUMERO", QVariant()}});
    ImovelCorreto("02", {{"NR_NUMERO", QVariant()}});
}

}  // namespace

class TesteJanelaPendencias : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh data directory and message recorder and installs the verification
    // window.
    void init()
    {
        dados_ = std::make_unique<DiretorioTeste>();
        mensagens_ = std::make_unique<MensagensGravadas>();
        InstalaJanelaPendencias();
    }

    // Clears the hook first, then frees the recorder and data in the reverse of creation.
    void cleanup()
    {
        InstalaJanelaVerificacao({});
        mensagens_.reset();
        dados_.reset();
    }

    void mostraAListaEOsTotaisAoFim()
    {
        DoisAvisos();
        // Armed before the call, since the observation has to happen while VerificaPendencias is
        // running.
        const auto vista = ObservaEFecha();
        const ResultadoVerificacao r = VerificaPendencias(kCpfTeste, true);
        QVERIFY(vista->vista);
        QCOMPARE(r.codigo, VerificacaoComAvisos);
        QCOMPARE(vista->lista, r.linhas);
        // Four lines: the taxpayer OK line, the property section header and the two warnings.
        QCOMPARE(vista->lista.size(), 4);
        QCOMPARE(vista->erros, QStringLiteral("000"));
        QCOMPARE(vista->avisos, QStringLiteral("002"));
        QVERIFY(vista->totaisVisiveis && !vista->interrompidaVisivel);
        QVERIFY(vista->okVisivel && !vista->cancelarVisivel && vista->imprimirHabilitado);
        const double escala = QApplication::primaryScreen()->logicalDotsPerInchY() / 96.0;
        // Size scaled by the logical DPI over 96. At 144 dpi the scale is 1.5, giving 960 by 559,
        // since int(559.5) is 559.
        QCOMPARE(vista->tamanho, QSize(int(640 * escala), int(373 * escala)));
    }

    void cancelarParaARodadaEEscondeOsTotais()
    {
        DoisAvisos();
        // A movable item adds a later section, so there is still work left to cancel at turn 4.
        MovelCorreto("01");
        bool cancelarNaVez = false;
        // Turns: taxpayer section, after it, item 01, item 02.
        AgeNaVez(4, [&cancelarNaVez](TFoPendenc* j) {
            // Mid-run, Cancel must be visible and enabled and Print disabled; then Cancel is
            // clicked.
            auto* cancelar = filho<QPushButton>(j, "BtCancelar");
            cancelarNaVez =
                cancelar->isVisible() && cancelar->isEnabled() && !filho<QPushButton>(j, "BtImprimir")->isEnabled();
            QTest::mouseClick(cancelar, Qt::LeftButton);
        });
        const auto vista = ObservaEFecha();
        const ResultadoVerificacao r = VerificaPendencias(kCpfTeste, true);
        QVERIFY(cancelarNaVez);
        QCOMPARE(r.codigo, VerificacaoInterrompida);
        // Only the lines produced before the cancel remain; the movable section never appears.
        QCOMPARE(vista->lista,
                 (QStringList{kLinhaOkContribuinte, "=BENS IMÓVEIS", "A - Endereço incompleto, número: Item 01",
                              "A - Endereço incompleto, número: Item 02"}));
        // Totals hidden, the interrupted label shown, Ok in place of Cancel and Print still
        // disabled.
        QVERIFY(!vista->totaisVisiveis && vista->interrompidaVisivel);
        QVERIFY(vista->okVisivel && !vista->cancelarVisivel && !vista->imprimirHabilitado);
    }

    // A line wider than the window: the list scrolls sideways to its end,
    // and the line's tool tip holds it whole, label included.
    void linhaLongaRolaEMostraTudoNaDica()
    {
        // The name holds "AAA", which produces the repetition error checked below.
        const QString nome = QStringLiteral("JOSE AAA DA SILVA DE OLIVEIRA SANTOS PEREIRA DO NASCIMENTO");
        InsereContribuinte(kCpfTeste, nome);
        QString dica;
        int maximo = -1;
        bool fimVisivel = false;
        bool linhaInteira = false;
        QuandoVerificacaoTerminar([&](TFoPendenc* j) {
            auto* lista = filho<QListWidget>(j, "LbPendencias");
            for (int i = 0; i < lista->count(); ++i) {
                QListWidgetItem* item = lista->item(i);
                // Only the line that ends with the long name is measured.
                if (!item->text().endsWith(nome))
                    continue;
                dica = item->toolTip();
                maximo = lista->horizontalScrollBar()->maximum();
                const QRect antes = lista->visualItemRect(item);
                // The item rectangle is wider than the tooltip's text width, so the whole line is
                // laid out unclipped.
                linhaInteira = antes.width() > lista->fontMetrics().horizontalAdvance(dica);
                lista->horizontalScrollBar()->setValue(maximo);
                // After scrolling to the maximum, the line's right edge falls within the viewport.
                fimVisivel = lista->visualItemRect(item).right() <= lista->viewport()->width();
            }
            ClicaOk(j);
        });
        VerificaPendencias(kCpfTeste, true);
        QCOMPARE(dica, "ERRO   - Não deve haver repetição de 3 ou mais caracteres em uma parte do nome: " + nome);
        QVERIFY(maximo > 0);
        QVERIFY(linhaInteira);
        QVERIFY(fimVisivel);
    }

    void comandoDaJanelaPrincipalVerificaOContribuinteAberto()
    {
        InstalaJanelaVerificacao({});
        DoisAvisos();
        TFoPrincipal principal;
        QAction* comando = principal.Comando("SbVerificar");
        // The command stays disabled while no taxpayer is open.
        QVERIFY(!comando->isEnabled());

        bool introducao = false;
        // Opening the taxpayer shows a TFoDialGc modal. It is accepted, and QTRY_VERIFY waits for
        // that.
        QuandoModalAparecer<TFoDialGc>([&introducao](TFoDialGc* d) {
            introducao = true;
            d->accept();
        });
        AbreContribuinte(kCpfTeste);
        QTRY_VERIFY(introducao);
        QVERIFY(comando->isEnabled());
        QVERIFY(principal.Comando("MiVerificarpendencias")->isEnabled());

        // Armed before trigger so the window the command opens is observed and closed.
        const auto vista = ObservaEFecha();
        comando->trigger();
        FechaContribuinte();
        QVERIFY(vista->vista);
        QCOMPARE(vista->lista.size(), 4);
        QCOMPARE(vista->avisos, QStringLiteral("002"));
    }

    void fecharDuranteARodadaInterrompeSemFechar()
    {
        DoisAvisos();
        // Escape at turn 2 interrupts the run but leaves the window open, so ObservaEFecha still
        // finds it.
        AgeNaVez(2, [](TFoPendenc* j) { QTest::keyClick(j, Qt::Key_Escape); });
        const auto vista = ObservaEFecha();
        const ResultadoVerificacao r = VerificaPendencias(kCpfTeste, true);
        QVERIFY(vista->vista);
        QCOMPARE(r.codigo, VerificacaoInterrompida);
        QVERIFY(vista->interrompidaVisivel);
    }

    void imprimeORelatorioNumPdf()
    {
        DoisAvisos();
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("pendencias.pdf");
        QuandoVerificacaoTerminar([arquivo](TFoPendenc* j) {
            // Printing goes to the PDF file instead of a printer, reporting Impresso or Falhou by
            // GravaPdf's result.
            j->destinoImpressao = [arquivo](const QString& titulo, const DesenhoImpressao& desenho) {
                return GravaPdf(arquivo, titulo, desenho) ? SituacaoImpressao::Impresso : SituacaoImpressao::Falhou;
            };
            QTest::mouseClick(filho<QPushButton>(j, "BtImprimir"), Qt::LeftButton);
            ClicaOk(j);
        });
        VerificaPendencias(kCpfTeste, true);
        QCOMPARE(mensagens_->textos(), QStringList{"     Impressão concluída!     "});
        const QString texto = TextoDoPdf(arquivo);
        // Line prefixes print expanded: "OIdentificação..." appears as "OK -Identificação...",
        // "=BENS IMÓVEIS" as "-BENS IMÓVEIS" and "A - " as "AVISO - ".
        for (const char* esperado : {"VERIFICAÇÃO DE PENDÊNCIAS", "Página: 1", "Nome: MARIA DA SILVA",
                                     "CPF: 111.444.777-35", "OK -Identificação do Contribuinte.", "-BENS IMÓVEIS",
                                     "AVISO - Endereço incompleto, número: Item 02", "Total de Avisos: 002"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    }

    void semImpressoraAvisa()
    {
        DoisAvisos();
        QuandoVerificacaoTerminar([](TFoPendenc* j) {
            // A missing printer must show its own message rather than print.
            j->destinoImpressao = [](const QString&, const DesenhoImpressao&) {
                return SituacaoImpressao::SemImpressora;
            };
            QTest::mouseClick(filho<QPushButton>(j, "BtImprimir"), Qt::LeftButton);
            ClicaOk(j);
        });
        VerificaPendencias(kCpfTeste, true);
        QCOMPARE(mensagens_->textos(), QStringList{"Não há impressora instalada no sistema. Impossível imprimir. "});
    }

    void listaVaziaNaoImprime()
    {
        // No data is inserted, so the taxpayer is missing. Print must never reach the destination,
        // and the run reports that there are no pendencies.
        bool impresso = false;
        QuandoVerificacaoTerminar([&impresso](TFoPendenc* j) {
            j->destinoImpressao = [&impresso](const QString&, const DesenhoImpressao&) {
                impresso = true;
                return SituacaoImpressao::Impresso;
            };
            QTest::mouseClick(filho<QPushButton>(j, "BtImprimir"), Qt::LeftButton);
            ClicaOk(j);
        });
        const ResultadoVerificacao r = VerificaPendencias(kCpfTeste, true);
        QCOMPARE(r.codigo, ContribuinteInexistente);
        QVERIFY(!impresso);
        QCOMPARE(mensagens_->textos(), QStringList{"Não há pendências para este CPF."});
    }

    void pdfDeVariasPaginasRepeteOCabecalho()
    {
        // The report is built directly: header lines, then 150 error lines with `erros` counted up
        // to 150 and zero warnings.
        DadosRelatorioPendencias dados{"MARIA DA SILVA", kCpfTeste, {kLinhaOkContribuinte, "=BENS MÓVEIS"}, 0, 0};
        for (int i = 1; i <= 150; ++i, ++dados.erros)
            dados.linhas << QStringLiteral("E - Descrição da operação não informada: Item %1").arg(i);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("longo.pdf");
        QVERIFY(GravaPdf(arquivo, "teste", [&dados](TTelaImpressao& t) { ImprimeRelatorioPendencias(t, dados); }));
        const int paginas = PaginasDoPdf(arquivo);
        // The page count goes into the failure text.
        QVERIFY2(paginas >= 3, qPrintable(QString::number(paginas)));
        // The last page repeats the header with its own page number and ends with the totals and
        // the final item.
        const QString ultima = TextoDoPdf(arquivo, paginas);
        QVERIFY(ultima.contains(QStringLiteral("Página: %1").arg(paginas)));
        QVERIFY(ultima.contains("VERIFICAÇÃO DE PENDÊNCIAS"));
        QVERIFY(ultima.contains("Total de Avisos: 000"));
        QVERIFY(ultima.contains("Item 150"));
    }

    void visualizacaoMostraAsPaginas()
    {
        int paginas = -1;
        // Reads the preview's page count, then rejects the dialog so the call returns.
        QuandoModalAparecer<QPrintPreviewDialog>([&paginas](QPrintPreviewDialog* d) {
            if (auto* previa = d->findChild<QPrintPreviewWidget*>())
                paginas = previa->pageCount();
            d->reject();
        });
        // A null parent and a novaPagina between the two writes give exactly two pages.
        VisualizaImpressao(nullptr, "teste", [](TTelaImpressao& t) {
            t.escreve(0, 0, "um");
            t.novaPagina();
            t.escreve(0, 0, "dois");
        });
        QCOMPARE(paginas, 2);
    }

private:
    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
};

// Creates the application object that the offscreen windows need and runs the private slots in
// order, each between init and cleanup.
QTEST_MAIN(TesteJanelaPendencias)
#include "TesteJanelaPendencias.moc"
