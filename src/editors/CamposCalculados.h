#pragma once
// The calculated fields of the cost breakdowns of a real-estate item
// (GC_REDUC yearly, GC_REFORMA monthly) and of the shares sold in a
// participation (GC_QUOTA), and the stored reductions of every monthly
// portion of the cost.
#include <QDate>

class TTabela;

// Declare the calculated fields on a closed table object.
void AdicionaCamposReduc(TTabela& reduc);      // PC_COEF, VR_PASRED, PC_REDUC, VR_REDUC
void AdicionaCamposReforma(TTabela& reforma);  // PC_PARC, PC_RED60, PC_RED35
void AdicionaCampoCustoQuota(TTabela& quota);  // VR_CUSTO

// Fill them for the current row. `custo` is the item's acquisition cost and
// `ganho` its gain (Resultado 1); a cost of 0 gives shares of 0.
void CalculaCamposReduc(TTabela& reduc, double custo, double ganho);
// FR1 and FR2 of the portion as if acquired on the first day of its month;
// a row whose year and month do not make a date gets 0 and 0.
void CalculaCamposReforma(TTabela& reforma, double custo, const QDate& alienacao);
void CalculaCustoQuota(TTabela& quota);

// Stores VR_RED60 and VR_RED35 in every monthly portion of the item
// (GC_REFORMA, narrowed to the item): each portion's share of the gain,
// less the reduction of its year (GC_REDUC), reduced by its FR1 and then
// by its FR2. All rows or none are written. GC_REDUC keeps its filter.
void CalculaReducoesMensais(TTabela& reforma, TTabela& reduc, double ganho, double custo);
