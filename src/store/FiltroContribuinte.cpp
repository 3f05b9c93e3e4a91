#include "store/FiltroContribuinte.h"

#include "store/AcessoTabelas.h"
#include "store/Esquema.h"
#include "store/Tabela.h"

#include <QStringList>

namespace {

// A table not open yet gets the filter for when it opens.
void restringe(TTabela& tabela, const FiltroTabela& filtro)
{
    if (tabela.aberta()) {
        FiltraTabela(tabela, filtro);
        return;
    }
    tabela.defineFiltro(filtro);
    tabela.defineFiltrado(true);
}

} // namespace

bool TabelaComNatureza(const QString& nomeTabela)
{
    static const QStringList semNatureza = {"GC_REDUC", "GC_QUOTA", "GC_IMOVE", "GC_BMOVE",
                                            "GC_PARTI", "GC_PLANI", "GC_REFORMA"};
    return !semNatureza.contains(Esquema::nomeBase(nomeTabela));
}

FiltroTabela FiltroDoContribuinte(const QString& cpf)
{
    return FiltroTabela().com(QStringLiteral("NR_CPF"), QStringLiteral("="), cpf);
}

FiltroTabela FiltroDoItem(const QString& nomeTabela, const QString& cpf, const QString& natureza,
                          const QString& item)
{
    FiltroTabela f = FiltroDoContribuinte(cpf);
    if (TabelaComNatureza(nomeTabela))
        f = f.com(QStringLiteral("CD_NATUR"), QStringLiteral("="), natureza);
    return f.com(QStringLiteral("NR_ITEM"), QStringLiteral("="), item);
}

void FiltraContribuinte(TTabela& tabela, const QString& cpf)
{
    restringe(tabela, FiltroDoContribuinte(cpf));
}

void FiltraItem(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item)
{
    restringe(tabela, FiltroDoItem(tabela.nomeTabela(), cpf, natureza, item));
}
