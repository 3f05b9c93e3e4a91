#pragma once
// The DARF, the federal payment slip of revenue code 4600: two copies of
// the same slip on a page, ready to be paid at a bank.
#include <QDate>
#include <QString>
#include <QStringList>

class TPaginaImpressao;
class TTrabalhoImpressao;

// Below this amount a DARF may not be paid on its own: it is not printed.
inline constexpr double kValorMinimoDarf = 10.0;

// The warning shown instead of a DARF below the minimum; given the slip it
// stands for, it names the taxpayer's CPF, the item and the month of the
// amount, which the user carries to a later month's slip.
QString TextoDarfAbaixoDoMinimo(const QString& cpf = {}, const QString& item = {}, const QDate& referencia = {},
                                const QString& valor = {});

// How the warning names an item: its kind and number ("bem imóvel 01").
QString ItemDoDarf(int tipo, const QString& numero);

// The due date of the tax of a month of receipt (the last business day of
// the following month), "dd/mm/yyyy"; empty for a month outside 1..12.
QString VencimentoDarf(int mes);

// A figure as a slip pays it: to the cent, as the statements print it.
double ValorDarf(double figura);

// One DARF page for the amount (to the cent), the reference date (its
// month gives the due date) and the alienation date (the period of the
// slip). An amount below the minimum shows the warning and prints nothing
// (false). The page is the job's first, or a new one after the job's
// earlier slips. `item` names the item in the warning (ItemDoDarf).
bool ImprimeDarf(TTrabalhoImpressao& trabalho, double valor, const QDate& referencia, const QDate& alienacao,
                 const QString& item = {});

// The taxpayer's name on the slip's two lines of 40 and 20 characters: the
// first ends at the last blank that keeps it within 40 (at character 40
// only when there is none), the second takes what follows, cut at 20.
QStringList LinhasNomeDarf(const QString& nome);

// The fixed drawing of one copy whose first line is `linha`, and its
// variable fields.
void DesenhaDarf(TPaginaImpressao& pagina, int linha);
void PreencheDarf(TPaginaImpressao& pagina, int linha, double valor, const QDate& referencia, const QDate& alienacao);
