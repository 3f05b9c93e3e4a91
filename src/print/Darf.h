#pragma once
// The DARF, the federal payment slip of revenue code 4600: two copies of
// the same slip on a page, ready to be paid at a bank.
#include <QDate>
#include <QString>

class TPaginaImpressao;
class TTrabalhoImpressao;

// Below this amount a DARF may not be paid on its own: it is not printed.
inline constexpr double kValorMinimoDarf = 10.0;

// The warning shown instead of a DARF below the minimum.
QString TextoDarfAbaixoDoMinimo();

// The due date of the tax of a month of receipt (the last business day of
// the following month), "dd/mm/yyyy"; empty for a month outside 1..12.
QString VencimentoDarf(int mes);

// A figure as a slip pays it: to the cent, as the statements print it.
double ValorDarf(double figura);

// One DARF page for the amount (to the cent), the reference date (its month gives the
// due date) and the alienation date (the period of the slip). An amount
// below the minimum shows the warning and prints nothing (false). The page
// is the job's first, or a new one after the job's earlier slips.
bool ImprimeDarf(TTrabalhoImpressao& trabalho, double valor, const QDate& referencia, const QDate& alienacao);

// The fixed drawing of one copy whose first line is `linha`, and its
// variable fields.
void DesenhaDarf(TPaginaImpressao& pagina, int linha);
void PreencheDarf(TPaginaImpressao& pagina, int linha, double valor, const QDate& referencia, const QDate& alienacao);
