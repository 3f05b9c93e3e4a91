#include "store/LinhasItem.h"

#include "store/AcessoTabelas.h"
#include "store/Esquema.h"
#include "store/FiltroTabela.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

#include <QStringList>

bool TabelaComNatureza(const QString& nomeTabela)
{
    static const QStringList semNatureza = {"GC_REDUC", "GC_QUOTA", "GC_IMOVE", "GC_BMOVE",
                                            "GC_PARTI", "GC_PLANI", "GC_REFORMA"};
    return !semNatureza.contains(Esquema::nomeBase(nomeTabela));
}

QString FiltroItemTabela(const QString& nomeTabela, const QString& cpf, const QString& natureza, const QString& item)
{
    QString f = QStringLiteral("NR_CPF = ") + ValorFiltro(cpf);
    if (TabelaComNatureza(nomeTabela))
        f += QStringLiteral(" AND CD_NATUR = ") + ValorFiltro(natureza);
    return f + QStringLiteral(" AND NR_ITEM = ") + ValorFiltro(item);
}

void ExcluiLinhasItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item)
{
    Transacao transacao(tabela.diretorio());
    FiltraTabela(tabela, FiltroItemTabela(tabela.nomeTabela(), cpf, natureza, item));
    while (!tabela.vazia()) {
        tabela.exclui();
        tabela.primeiro();
    }
    transacao.confirma();
}

void RenumeraLinhasItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& antigo,
                        const QString& novo)
{
    // With equal numbers no row would ever leave the filter.
    if (antigo == novo)
        return;
    Transacao transacao(tabela.diretorio());
    tabela.defineFiltro({});
    tabela.defineFiltro(FiltroItemTabela(tabela.nomeTabela(), cpf, natureza, antigo));
    tabela.defineFiltrado(true);
    tabela.primeiro();
    while (!tabela.vazia()) {
        if (tabela.estado() == EstadoTabela::Navegando)
            tabela.edita();
        tabela.campo(QStringLiteral("NR_ITEM")).defineTexto(novo);
        // Posts the row, which then leaves the filter.
        tabela.atualiza();
    }
    transacao.confirma();
}
