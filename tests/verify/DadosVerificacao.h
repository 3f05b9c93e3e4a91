#pragma once
// Taxpayers and items for the verification tests: each item helper stores
// a statement that passes every check, with `campos` overriding its fields
// (a null value leaves a field empty).
#include <QString>
#include <QVariantMap>

inline const QString kCpfTeste = QStringLiteral("11144477735");
inline const QString kLinhaOkContribuinte = QStringLiteral("OIdentificação do Contribuinte.");

void InsereContribuinte(const QString& cpf = kCpfTeste, const QString& nome = QStringLiteral("MARIA DA SILVA"));
void ImovelCorreto(const QString& item, const QVariantMap& campos = {});
void MovelCorreto(const QString& item, const QVariantMap& campos = {});
// With one GC_QUOTA row unless `comQuota` is false.
void ParticipacaoCorreta(const QString& item, const QVariantMap& campos = {}, bool comQuota = true);
// One row of the yearly cost breakdown of a property.
void InsereParcelaCusto(const QString& item, const QString& ano, double valor);
// Merges two field maps, the second one winning.
QVariantMap Com(QVariantMap base, const QVariantMap& campos);
