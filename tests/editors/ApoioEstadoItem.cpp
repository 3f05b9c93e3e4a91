/*
 * Inserts items for kCpfTeste and reads stored rows back through a fresh TTabela opened and
 * filtered by table name, apart from any EstadoItem's own tables. ReceitasGravadas builds on
 * LinhasGravadas. FichasHabilitadas checks each page index below TControlaNotebook::kPaginas.
 */
#include "ApoioEstadoItem.h"

#include "DadosTeste.h"
#include "editors/EstadoItem.h"
#include "editors/TControlaNotebookMenu.h"
#include "shell/Configuracao.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

void InsereItem(int tipo, const QString& item, const QVariantMap& campos)
{
    switch (tipo) {
    case 1: InsereImovel(kCpfTeste, item, campos); break;
    case 2: InsereMovel(kCpfTeste, item, campos); break;
    // Any kind other than 1 or 2, not only 3, inserts a participation.
    default: InsereParticipacao(kCpfTeste, item, campos);
    }
}

QList<QVariantMap> LinhasGravadas(const QString& tabela, const QString& filtro)
{
    // The text form is parsed into a FiltroTabela and passed on to the other overload.
    return LinhasGravadas(tabela, FiltroTabela::analisa(filtro));
}

QList<QVariantMap> LinhasGravadas(const QString& tabela, const FiltroTabela& filtro)
{
    TTabela t;
    AbreTabela(t, tabela);
    FiltraTabela(t, filtro);
    QList<QVariantMap> linhas;
    // Every field of each row is copied under its name, so the map keeps the table's full layout.
    for (t.primeiro(); !t.fim(); t.proximo()) {
        QVariantMap linha;
        for (TCampo* c : t.campos())
            linha.insert(c->nome(), c->valor());
        linhas << linha;
    }
    t.fecha();
    return linhas;
}

QMap<QString, QVariantMap> ReceitasGravadas(const QString& natureza, const QString& item)
{
    QMap<QString, QVariantMap> receitas;
    const QString alien = QStringLiteral("GC_ALIEN");
    for (const QVariantMap& linha : LinhasGravadas(alien, FiltroDoItem(alien, kCpfTeste, natureza, item)))
        receitas.insert(linha.value(QStringLiteral("NR_MES")).toString(), linha);
    return receitas;
}

QList<int> FichasHabilitadas(const EstadoItem& estado)
{
    QList<int> paginas;
    for (int p = 0; p < TControlaNotebook::kPaginas; ++p)
        if (estado.Fichas()->FichaHabilitada(p))
            paginas << p;
    return paginas;
}
