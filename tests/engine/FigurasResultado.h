#pragma once
// The figures of a result object by their field names, so that tests can
// state expected figures as tables ("PercentualFR1" → 50.92) and compare
// them with the reference cases. Flags read as 0 or 1.
#include <QMap>
#include <QString>

class TResultadosItem;

using Figuras = QMap<QString, double>;

// Every numeric field and flag of the object, its kind's included.
Figuras FigurasDe(const TResultadosItem& resultado);

// EXPECT_NEAR(±0.005) for every expected figure; `contexto` names the case.
void ConfereFiguras(const Figuras& obtidas, const Figuras& esperadas, const QString& contexto);
