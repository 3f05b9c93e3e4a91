#pragma once
// What the benchmarks share: a large taxpayer's rows and the program's
// main, which prepares a fresh data directory before anything is timed.
#include <QString>
#include <QVariantMap>

#include <functional>

// Items of each kind in the large taxpayer.
inline constexpr int kItensPorEspecie = 99;

// Items and months are numbered with two digits ("07").
QString DoisDigitos(int n);

// Items 01 to 99 of each kind, each sold with the fields of `venda`, and
// twelve monthly receipts with the fields of `receita` for each kind;
// `porItem` adds an item's own rows between its sales and its receipts.
// Runs inside the caller's transaction.
void InsereItensComReceitas(const QString& cpf, const QVariantMap& venda, const QVariantMap& receita,
                            const std::function<void(const QString& item)>& porItem = {});

// A real-estate item's cost breakdown row (GC_REFORMA) and its reduction
// row (GC_REDUC).
void InsereReforma(const QString& cpf, const QString& item);
void InsereReducao(const QString& cpf, const QString& item);

// The largest taxpayer the program takes: `InsereItensComReceitas` with
// every item sold in twelve instalments, each real-estate item with a cost
// breakdown and a reduction row, each participation with a quota row
// (4 357 rows).
// Runs inside the caller's transaction.
void InsereContribuinteMaximo(const QString& cpf);

// The main of a benchmark program: the application object, the C numeric
// locale, a fresh data directory that `preenche` fills, then the benchmarks
// the command line selects.
int RodaBenchmarks(int argc, char** argv, const std::function<void()>& preenche);
