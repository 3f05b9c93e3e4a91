#pragma once
// The items a taxpayer can have printed, as the print dialog lists them.
#include <QList>
#include <QString>

struct ItemImpressao {
    QString numero;     // NR_ITEM, "01".."99"
    QString descricao;  // TX_BEM; NM_SOC for a participation
};

// The taxpayer's items of a kind (1 real estate, 2 movable goods, 3
// participation) in number order; none for another kind.
QList<ItemImpressao> ItensParaImpressao(const QString& cpf, int tipo);

// An entry of the dialog's lists: the number, two blanks, the description.
QString EntradaItem(const ItemImpressao& item);

// "bem imóvel", "bem móvel", "participação societária".
QString NomeTipoItem(int tipo);
