#pragma once
// The lines of an export between the taxpayer line and the trailer: every
// statement row of the taxpayer, with the figures its editor computes when
// it loads the item, in the fixed order of the file — items (60, 61, 62),
// gain computations (63), receipts (64), shares sold (65), yearly cost
// breakdowns (66), spreadsheet rows (67), monthly cost breakdowns (68).
#include <QString>
#include <QStringList>

class QIODevice;
class TRegTrailler;

// Appends the lines to the file and counts each one in the trailer.
// Requires the engine's collections of the CPF (CriaBens), which give the
// exempt and taxable values of each item, and HashArquivo. Any failure,
// once shown, goes on to the caller.
void GeraRegistros(const QString& cpf, QIODevice& arquivo, TRegTrailler& trailler);

// The item numbers the taxpayer has of a kind (1 real estate, 2 movable
// goods, 3 share participation), in order. The numbers are meant to run
// without gaps; walking those that exist keeps a gap from loading an item
// that is not there.
QStringList ItensDoContribuinte(const QString& cpf, int natureza);
