/*
 * Connects the page surface to Qt printing through one QPrinter kept for the whole run. Free
 * functions set the printer up, print a drawing on it or preview the drawing. Two job destinations
 * build on it: one sends each finished recording to the printer, and one keeps the recordings for
 * a preview at the end. The preview uses the program's printer, or a local default printer when
 * none is installed, and sets the requested orientation only while its dialog is open.
 */
#include "print/janelas/DestinosImpressao.h"

#include "print/TTelaPintor.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/CentraNaTela.h"

#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <memory>

namespace {

const QString kTituloTrabalho = QStringLiteral("ZELT2010");

std::unique_ptr<QPrinter>& Impressora()
{
    // Function-local static: made on first use and kept until the program ends, so choices made in
    // the page setup dialog carry over to later prints.
    static std::unique_ptr<QPrinter> impressora;
    return impressora;
}

GeometriaPagina GeometriaDe(const QPrinter& impressora)
{
    return {impressora.width(), impressora.height(), impressora.logicalDpiY()};
}

}  // namespace

OrientacaoDuranteImpressao::OrientacaoDuranteImpressao(QPrinter* impressora, QPageLayout::Orientation orientacao)
    : impressora_(impressora)
{
    if (impressora_) {
        // The orientation in force is remembered for the destructor; with a null printer both
        // constructor and destructor do nothing.
        anterior_ = impressora_->pageLayout().orientation();
        impressora_->setPageOrientation(orientacao);
    }
}

OrientacaoDuranteImpressao::~OrientacaoDuranteImpressao()
{
    if (impressora_)
        impressora_->setPageOrientation(anterior_);
}

bool ImpressoraInstalada() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QPrinter* ImpressoraPrograma()
{
    std::unique_ptr<QPrinter>& impressora = Impressora();
    // The printer is built only once; later calls return the same object even if the system's
    // printers change.
    if (!impressora) {
        QPrinterInfo destino = QPrinterInfo::defaultPrinter();
        // No default printer: the first available one is taken, and with none at all nothing is
        // kept, so the next call looks again.
        if (destino.isNull()) {
            const QList<QPrinterInfo> todas = QPrinterInfo::availablePrinters();
            if (todas.isEmpty())
                return nullptr;
            destino = todas.first();
        }
        // High resolution gives device pixels, so layouts measured on this printer use its full
        // resolution.
        impressora = std::make_unique<QPrinter>(destino, QPrinter::HighResolution);
        impressora->setPageOrientation(QPageLayout::Portrait);
    }
    return impressora.get();
}

void ConfiguraImpressora(QWidget* pai)
{
    QPrinter* impressora = ImpressoraPrograma();
    if (!impressora) {
        MostraAviso(QString::fromUtf8(kTextoSemImpressora));
        return;
    }
    QPageSetupDialog configuracao(impressora, pai);
    configuracao.exec();
}

SituacaoImpressao ImprimeNaImpressoraPadrao(const QString& titulo, const DesenhoImpressao& desenho)
{
    QPrinter* impressora = ImpressoraPrograma();
    if (!impressora)
        return SituacaoImpressao::SemImpressora;
    // The document name is what the print queue shows for the job.
    impressora->setDocName(titulo);
    return DesenhaEm(*impressora, desenho) ? SituacaoImpressao::Impresso : SituacaoImpressao::Falhou;
}

namespace {

// The preview shows the pages on the program's printer, where its own
// print button sends them; on a default printer page when there is none.
void MostraPrevia(QWidget* pai, const QString& titulo, const std::function<void(QPrinter&)>& pinta,
                  QPageLayout::Orientation orientacao = QPageLayout::Portrait)
{
    // Owns the default printer made when the system has none, so it outlives the dialog below.
    std::unique_ptr<QPrinter> padrao;
    QPrinter* impressora = ImpressoraPrograma();
    if (!impressora) {
        padrao = std::make_unique<QPrinter>(QPrinter::HighResolution);
        padrao->setPageOrientation(QPageLayout::Portrait);
        impressora = padrao.get();
    }
    // Declared before the dialog so the orientation holds while the dialog runs and is restored
    // when the function returns.
    const OrientacaoDuranteImpressao durante(impressora, orientacao);
    impressora->setDocName(titulo);
    QPrintPreviewDialog previa(impressora, pai);
    previa.setWindowTitle(titulo);
    // Big enough to read a page: most of the screen, in its middle.
    if (const QScreen* tela = pai ? pai->screen() : previa.screen())
        previa.resize(tela->availableGeometry().size() * 0.85);
    CentraNaTela(&previa);
    // paintRequested comes each time the preview needs its pages, e.g. after the paper is changed,
    // so the drawing is repeated; `pinta` is captured by reference, which holds because exec()
    // returns only when the dialog closes.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&pinta](QPrinter* p) { pinta(*p); });
    previa.exec();
}

}  // namespace

void VisualizaImpressao(QWidget* pai, const QString& titulo, const DesenhoImpressao& desenho,
                        QPageLayout::Orientation orientacao)
{
    MostraPrevia(
        pai, titulo, [&desenho](QPrinter& p) { DesenhaEm(p, desenho); }, orientacao);
}

DestinoImpressora::DestinoImpressora(QPrinter& impressora) : impressora_(impressora) { }

GeometriaPagina DestinoImpressora::Geometria() const { return GeometriaDe(impressora_); }

bool DestinoImpressora::Entrega(const QString&, TipoTrabalho, const TTelaGravada& paginas)
{
    // Every job is named with the program's title, whatever the taxpayer.
    impressora_.setDocName(kTituloTrabalho);
    const bool desenhado = DesenhaEm(impressora_, [&paginas](TTelaImpressao& tela) { paginas.reproduz(tela); });
    // Besides a failed drawing, a printer left aborted or in error after the drawing also counts
    // as a refusal.
    if (!desenhado || impressora_.printerState() == QPrinter::Aborted ||
        impressora_.printerState() == QPrinter::Error) {
        MostraAviso(QString::fromUtf8(kTextoImpressoraComProblemas));
        return false;
    }
    return true;
}

DestinoVisualizacao::DestinoVisualizacao(const GeometriaPagina& geometria) : DestinoGravado(geometria) { }

GeometriaPagina DestinoVisualizacao::GeometriaPadrao()
{
    if (const QPrinter* impressora = ImpressoraPrograma())
        return GeometriaDe(*impressora);
    // A temporary printer, made only to read a default page's size and resolution.
    QPrinter padrao(QPrinter::HighResolution);
    padrao.setPageOrientation(QPageLayout::Portrait);
    return GeometriaDe(padrao);
}

void DestinoVisualizacao::Mostra(QWidget* pai, const QString& titulo)
{
    if (Trabalhos().isEmpty())
        return;
    MostraPrevia(pai, titulo, [this](QPrinter& p) {
        // Each repaint builds a surface from the geometry the jobs were laid out for, scaled to
        // the printer's current page, so a paper changed inside the preview still fits.
        TTelaPintor tela(p, Geometria());
        if (tela.ativa())
            Reproduz(tela);
    });
}
