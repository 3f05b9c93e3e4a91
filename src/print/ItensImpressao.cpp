/*
 * Reads one kind of item for a taxpayer from the table that kind maps to, in NR_CPF and NR_ITEM
 * order, and formats and names items for the print dialog's lists.
 */
#include "print/ItensImpressao.h"

#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/ItensBens.h"
#include "store/Tabela.h"

QList<ItemImpressao> ItensParaImpressao(const QString& cpf, int tipo)
{
    QList<ItemImpressao> itens;
    const QString tabela = TabelaItensDaNatureza(QString::number(tipo));
    // An empty table name gives an empty list, with no table opened.
    if (tabela.isEmpty())
        return itens;
    // Participations (kind 3) take their description from NM_SOC; every other kind takes it from
    // TX_BEM.
    const QString descricao = tipo == 3 ? QStringLiteral("NM_SOC") : QStringLiteral("TX_BEM");
    TTabela t(QStringLiteral("TbItensImpressao"));
    FiltraContribuinte(t, cpf);
    AbreTabela(t, tabela, QStringLiteral("NR_CPF;NR_ITEM"));
    for (t.primeiro(); !t.fim(); t.proximo())
        itens.append({t.campo(QStringLiteral("NR_ITEM")).comoTexto(), t.campo(descricao).comoTexto()});
    FechaTabela(t);
    return itens;
}

QString EntradaItem(const ItemImpressao& item) { return item.numero + QStringLiteral("  ") + item.descricao; }

QString NomeTipoItem(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("bem imóvel");
    case 2: return QStringLiteral("bem móvel");
    case 3: return QStringLiteral("participação societária");
    default: return {};
    }
}
