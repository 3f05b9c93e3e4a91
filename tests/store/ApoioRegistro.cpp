/*
 * Reads back the registry's state for the widget tests. LinhasDoCpf opens each taxpayer table in
 * the current data directory and counts the rows left after filtering by CPF. ItensListados walks
 * the asset grid row by row.
 */
#include "ApoioRegistro.h"

#include "editors/janelas/TGradeItens.h"
#include "shell/Configuracao.h"
#include "store/Contribuintes.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

QMap<QString, int> LinhasDoCpf(const QString& cpf)
{
    QMap<QString, int> r;
    for (const QString& nome : TabelasDoContribuinte()) {
        // A new table object for each name is opened on DiretorioDados(), so the counts reflect
        // what is on disk.
        TTabela t;
        t.defineDiretorio(DiretorioDados());
        t.defineNomeTabela(nome);
        t.abre();
        FiltraContribuinte(t, cpf);
        // Tables where the CPF has no rows get no entry, so an empty map means nothing is stored
        // for that CPF.
        if (t.quantidade())
            r[nome] = t.quantidade();
    }
    return r;
}

QStringList ItensListados(const TGradeItens& grade)
{
    QStringList r;
    for (int l = 0; l < grade.rowCount(); ++l)
        if (!grade.ItemDaLinha(l).isEmpty())
            r << grade.ItemDaLinha(l) + " " + grade.item(l, 1)->text();
    return r;
}
