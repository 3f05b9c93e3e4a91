/*
 * Turns a case's JSON tables into ItemCaso values. Each row of GC_IMOVE, GC_BMOVE and GC_PARTI
 * becomes an item of kind 0, 1 or 2. Its sale, receipts, reductions, reforms and cost quotas are
 * gathered by matching NR_ITEM, and also CD_NATUR in the tables shared by the kinds. Two helpers
 * render stored values the way the typist types them.
 */
#include "ItensCaso.h"

#include <QJsonArray>

#include <cmath>

namespace {

const char* const kTabelasItem[] = {"GC_IMOVE", "GC_BMOVE", "GC_PARTI"};

QList<QVariantMap> Linhas(const QJsonObject& tabelas, const char* tabela)
{
    QList<QVariantMap> linhas;
    for (const QJsonValue& l : tabelas.value(QString::fromLatin1(tabela)).toArray())
        linhas << l.toObject().toVariantMap();
    return linhas;
}

// The rows of `tabela` of one item; `natureza` narrows the tables shared
// by the kinds.
QList<QVariantMap> DoItem(const QJsonObject& tabelas, const char* tabela, const QString& numero,
                          const QString& natureza = {})
{
    QList<QVariantMap> linhas;
    for (const QVariantMap& l : Linhas(tabelas, tabela))
        if (l.value("NR_ITEM").toString() == numero &&
            (natureza.isEmpty() || l.value("CD_NATUR").toString() == natureza))
            linhas << l;
    return linhas;
}

}  // namespace

QVariant ItemCaso::valor(const QString& campo) const
{
    if (item.contains(campo))
        return item.value(campo);
    return apura.value(campo);
}

QList<ItemCaso> ItensDoCaso(const QJsonObject& tabelas)
{
    QList<ItemCaso> itens;
    for (int tipo = 0; tipo < 3; ++tipo) {
        // CD_NATUR "1", "2" and "3" match kinds 0, 1 and 2, separating same-numbered items of
        // different kinds in GC_APURA and GC_ALIEN.
        const QString natureza = QString::number(tipo + 1);
        for (const QVariantMap& linha : Linhas(tabelas, kTabelasItem[tipo])) {
            ItemCaso i;
            i.tipo = tipo;
            i.numero = linha.value("NR_ITEM").toString();
            i.item = linha;
            // Only the first matching sale row is kept; value(0) gives an empty map when there is
            // none.
            i.apura = DoItem(tabelas, "GC_APURA", i.numero, natureza).value(0);
            i.recebimentos = DoItem(tabelas, "GC_ALIEN", i.numero, natureza);
            if (tipo == 0) {
                i.reducoes = DoItem(tabelas, "GC_REDUC", i.numero);
                i.reformas = DoItem(tabelas, "GC_REFORMA", i.numero);
            } else if (tipo == 2) {
                i.custos = DoItem(tabelas, "GC_QUOTA", i.numero);
            }
            itens << i;
        }
    }
    return itens;
}

QString ValorDigitado(const QVariant& valor)
{
    if (valor.typeId() != QMetaType::Double)
        return valor.toString();
    const double v = valor.toDouble();
    // Values with a fraction of a cent keep four places: 1234.5 gives 123450 cents exactly and
    // becomes "1234,50", while 2.5025 gives 250.25 cents and becomes "2,5025".
    const bool quatroCasas = std::abs(v * 100 - std::round(v * 100)) > 1e-6;
    return QString::number(v, 'f', quatroCasas ? 4 : 2).replace(u'.', u',');
}

QString DataDigitada(const QString& data) { return QString(data).remove(u'/'); }
