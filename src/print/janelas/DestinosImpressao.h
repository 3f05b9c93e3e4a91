#pragma once
// Where a drawing of pages goes: the default printer, a PDF file or a
// print preview. The drawing itself only knows the page surface.
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;
class TTelaImpressao;

using DesenhoImpressao = std::function<void(TTelaImpressao&)>;

enum class SituacaoImpressao { Impresso, SemImpressora, Falhou };

// Draws on a device already set up; false when painting could not start.
bool DesenhaEm(QPagedPaintDevice& dispositivo, const DesenhoImpressao& desenho);

// Portrait, on the system's default printer (the first one when none is
// the default). SemImpressora when the system has no printer at all.
SituacaoImpressao ImprimeNaImpressoraPadrao(const QString& titulo, const DesenhoImpressao& desenho);

// An A4 PDF file at 600 pixels per inch.
bool GravaPdf(const QString& arquivo, const QString& titulo, const DesenhoImpressao& desenho);

// The pages in the print preview window, from which the user may print.
void VisualizaImpressao(QWidget* pai, const QString& titulo, const DesenhoImpressao& desenho);
