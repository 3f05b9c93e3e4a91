#pragma once
// The consolidation page of a taxpayer: the four totals that go into the
// annual declaration, from the engine's collections (made for the CPF when
// they do not exist yet).
#include <QString>

class TPaginaImpressao;

// Head with `titulo`, the totals of the page's taxpayer, foot; on the
// page's current page.
void ImprimeConsolidacao(TPaginaImpressao& pagina, const QString& titulo);
