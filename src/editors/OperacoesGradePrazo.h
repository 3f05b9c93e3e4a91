#pragma once
// What the three editors do with their month grids: fill them from the
// item's receipts (GC_ALIEN), copy a value down the enabled months,
// compute the gain and tax columns with their totals, tell the income of
// exclusive taxation, and write the grid back to GC_ALIEN.
#include <QString>

class GradePrazo;
class TControlaLinhas;
class TResultadosItem;
class TTabela;

// "Jan" .. "Dez"; empty outside 1..12.
QString NomeMes(int mes);

// Titles, month names and the values of the item's receipts, read from the
// GC_ALIEN table object of the grid's owner ("TbGc_alien", already narrowed
// to the item); then the percentage down the enabled months and the
// computed columns. Receipts with a month outside 01..12 are left out.
void PreencheGrade(GradePrazo& grade, TResultadosItem& resultado, TControlaLinhas& linhas);

// Writes `texto` into `coluna` of every enabled month.
void PreencheColuna(GradePrazo& grade, int coluna, const QString& texto, TControlaLinhas& linhas);

// Gain, tax and (shares) tax after compensation of every enabled month, and
// the totals row. A month's withholding above its tax due is wiped.
void RecalculaGrade(GradePrazo& grade, TControlaLinhas& linhas);

// Income subject to exclusive taxation of an instalment sale, from the
// totals row, cut to cents; 0 when negative. As money text.
double ValorExclusivoPrazo(GradePrazo& grade);
QString SaldoExclusivoPrazo(GradePrazo& grade);

// Replaces the item's GC_ALIEN rows by the months of the grid that hold a
// received value, a tax paid (or withheld) or a reinvested amount, in one
// transaction: a failure leaves the stored receipts as they were. The table
// stays narrowed to the item.
void GravaGrade(GradePrazo& grade, TTabela& tabelaAlien, const QString& cpf, const QString& item,
                const QString& natureza);
