#pragma once
// Support of the record-file tests: files as bytes, snapshots of a
// taxpayer's rows, a taxpayer with rows of every table, and record files
// edited line by line and sealed again with fresh control numbers. The
// reference files (ArquivoCaso) come with the shared test support.
#include "LeituraCasos.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

QByteArray LeBytes(const QString& caminho);
void GravaBytes(const QString& caminho, const QByteArray& bytes);

// Every row of the CPF in every data table, in each table's primary order
// (entry order for GC_PLANI), as texts: numbers with six decimals (an empty
// number as 0), dates dd/mm/yyyy, NR_ORDEM left out.
using RetratoTabelas = QMap<QString, QList<QStringList>>;
RetratoTabelas Retrato(const QString& cpf);

// NR_ORDEM of the CPF's rows of a table, in the table's order.
QList<int> Ordens(const QString& tabela, const QString& cpf);

// A taxpayer with two real-estate items (an exchange with reinvestment; an
// instalment sale with yearly and monthly cost breakdowns), a movable-goods
// item with receipts, two share participations (one abroad without CNPJ)
// with kinds sold, receipts and spreadsheet rows; accents, an apostrophe,
// empty dates and amounts that binary fractions cannot hold exactly.
inline constexpr const char* kCpfCompleto = "12345678909";
void InsereContribuinteCompleto(const QString& cpf = QLatin1String(kCpfCompleto));

// Lines of a record file without their CR LF, and back.
QList<QByteArray> Linhas(const QByteArray& arquivo);
QByteArray Junta(const QList<QByteArray>& linhas);

// Recomputes the control number of every line and, from the header's, the
// trailer's hash: an edited file then fails only the checks of its content.
QList<QByteArray> Sela(QList<QByteArray> linhas);

// The bytes of the first line of type `tipo` ("60"; "" for the header).
int IndiceLinha(const QList<QByteArray>& linhas, const QByteArray& tipo);
