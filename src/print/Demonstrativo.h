#pragma once
// The printed statement of one asset item, drawn from the item as its
// editor loads it (labels, month grids, page flags, the item's rows) and
// from the engine's collection of the kind, which must exist for the
// taxpayer (CriaBens).
#include <QString>

class EstadoItem;
class TPaginaImpressao;

inline constexpr const char* kTituloDemonstrativo = "DEMONSTRATIVO DA APURAÇÃO DOS ZELT";

// Head, the blocks of the item's kind in their order with the page breaks
// they need, foot. Starts on the page's current page; the caller starts a
// new one between items. A failure goes on to the caller with the page as
// far as it was drawn.
void ImprimeDemonstrativo(TPaginaImpressao& pagina, EstadoItem& estado, const QString& titulo);
