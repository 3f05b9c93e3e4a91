#pragma once
// The asset items of a reference taxpayer as the typist types them: each
// item's row with its sale (GC_APURA), its receipts, its cost breakdowns
// and its cost rows, taken from the case's "tables", and the values in the
// form the user types them.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

struct ItemCaso {
    // 0 real estate, 1 movable goods, 2 participation (the asset list's pages).
    int tipo = 0;
    QString numero;
    QVariantMap item;
    // GC_APURA; participations keep their dates and values in the item.
    QVariantMap apura;
    QList<QVariantMap> recebimentos;
    QList<QVariantMap> reducoes;
    QList<QVariantMap> reformas;
    QList<QVariantMap> custos;

    // A field of the item or of its sale, as stored (null when empty).
    QVariant valor(const QString& campo) const;
    QString texto(const QString& campo) const { return valor(campo).toString(); }
    bool preenchido(const QString& campo) const { return !valor(campo).isNull() && !texto(campo).isEmpty(); }
    // A real-estate or movable instalment sale with months received in 2010.
    bool temRecebimentos() const { return !recebimentos.isEmpty(); }
};

// The items of the case's tables in the order of the asset list's pages
// (real estate, movable goods, participations), each kind in the order of
// its rows.
QList<ItemCaso> ItensDoCaso(const QJsonObject& tabelas);

// How a user types a stored value: amounts with a decimal comma and no
// grouping (two places, four when the value has them), dates as their eight
// digits, anything else as it is.
QString ValorDigitado(const QVariant& valor);
QString DataDigitada(const QString& data);
