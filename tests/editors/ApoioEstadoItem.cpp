#include "ApoioEstadoItem.h"

#include "editors/EstadoItem.h"
#include "editors/TControlaNotebookMenu.h"
#include "shell/Configuracao.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"

QList<QVariantMap> LinhasGravadas(const QString& tabela, const QString& filtro)
{
    TTabela t;
    AbreTabela(t, tabela, {}, filtro);
    QList<QVariantMap> linhas;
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
    for (const QVariantMap& linha :
         LinhasGravadas(QStringLiteral("GC_ALIEN"), QStringLiteral("NR_CPF = '%1' AND CD_NATUR = '%2' AND NR_ITEM = '%3'")
                                                        .arg(kCpfTeste, natureza, item)))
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
