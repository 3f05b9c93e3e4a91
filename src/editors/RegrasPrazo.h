#pragma once
// Rules of instalment sales shared by the three editors: which months of
// 2010 can have receipts, and the share of the gain in each real received.
class TControlaLinhas;
class TTabela;

// Enables January to December of the grid; for an alienation in 2010 (or
// later) the months before the alienation month are disabled, their
// received value and tax emptied, the grid recomputed, and the item's
// stored receipts of those months deleted (in one transaction). Receipts
// whose month is not 01..12 are left for the verification to report.
// With `recalculaGrade` false the grid's figures are left as they are, for
// a loader that never shows the grid (the rows and receipts go as always).
void HabilitaMesesPrazo(int anoAlienacao, int mesAlienacao, TTabela& tabelaAlien, TControlaLinhas& linhas,
                        bool recalculaGrade = true);

// The gain left after `deducoes` as a percentage of `base`, cut to cents;
// 100 when the base is not positive.
double PercentualDiferimento(double deducoes, double ganho, double base);
