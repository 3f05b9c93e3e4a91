#pragma once
// Pages written as PDF files with the same drawing as on paper: for the
// batch command, the print dialog and the verification report.
#include "print/DestinoImpressao.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;

using DesenhoImpressao = std::function<void(TTelaImpressao&)>;

// Draws on a device already set up; false when painting could not start.
bool DesenhaEm(QPagedPaintDevice& dispositivo, const DesenhoImpressao& desenho);

// An A4 PDF at 600 pixels per inch (portrait unless asked), written to a
// temporary file renamed into place when complete: a failure (also one
// thrown by the drawing) leaves an earlier file as it was.
bool GravaPdf(const QString& arquivo, const QString& titulo, const DesenhoImpressao& desenho,
              QPageLayout::Orientation orientacao = QPageLayout::Portrait);

// The printable area of those PDF pages.
GeometriaPagina GeometriaPdf();

// Each job a PDF file in a folder: <CPF>-DEMONSTRATIVO.pdf, <CPF>-DARF.pdf
// or <CPF>-CONSOLIDACAO.pdf. A file that cannot be written is reported
// through the message service.
class DestinoPdf : public DestinoImpressao {
public:
    explicit DestinoPdf(const QString& pasta);

    GeometriaPagina Geometria() const override;
    bool Entrega(const QString& cpf, TipoTrabalho tipo, const TTelaGravada& paginas) override;

    // The files written, in order, into this folder.
    const QStringList& Gravados() const { return gravados_; }
    const QString& Pasta() const { return pasta_; }

    static QString NomeArquivo(const QString& pasta, const QString& cpf, TipoTrabalho tipo);

private:
    QString pasta_;
    GeometriaPagina geometria_;
    QStringList gravados_;
};
