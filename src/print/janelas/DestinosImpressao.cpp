#include "print/janelas/DestinosImpressao.h"

#include "print/janelas/TTelaPintor.h"

#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool DesenhaEm(QPagedPaintDevice& dispositivo, const DesenhoImpressao& desenho)
{
    TTelaPintor tela(dispositivo);
    if (!tela.ativa())
        return false;
    desenho(tela);
    return true;
}

SituacaoImpressao ImprimeNaImpressoraPadrao(const QString& titulo, const DesenhoImpressao& desenho)
{
    QPrinterInfo destino = QPrinterInfo::defaultPrinter();
    if (destino.isNull()) {
        const QList<QPrinterInfo> todas = QPrinterInfo::availablePrinters();
        if (todas.isEmpty())
            return SituacaoImpressao::SemImpressora;
        destino = todas.first();
    }
    QPrinter impressora(destino, QPrinter::HighResolution);
    impressora.setDocName(titulo);
    impressora.setPageOrientation(QPageLayout::Portrait);
    return DesenhaEm(impressora, desenho) ? SituacaoImpressao::Impresso : SituacaoImpressao::Falhou;
}

bool GravaPdf(const QString& arquivo, const QString& titulo, const DesenhoImpressao& desenho)
{
    QPdfWriter pdf(arquivo);
    pdf.setTitle(titulo);
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter));
    return DesenhaEm(pdf, desenho);
}

void VisualizaImpressao(QWidget* pai, const QString& titulo, const DesenhoImpressao& desenho)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(titulo);
    impressora.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setWindowTitle(titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&desenho](QPrinter* p) { DesenhaEm(*p, desenho); });
    previa.exec();
}
