/*
 * Defines `listar`, which walks the CONTRIBU table through its Nom_Cont index and prints each
 * taxpayer's CPF and name.
 */
#include "lote/ComandoLote.h"

#include "shell/Erros.h"
#include "store/Tabela.h"

// The taxpayers of the data directory in name order: CPF, a blank, the name.
ComandoLote ComandoListar()
{
    return {"listar", "listar", "lista os contribuintes (CPF e nome) em ordem de nome", true,
            [](const QStringList& args, ContextoLote& ctx) {
                if (!args.isEmpty()) {
                    ctx.erros << "uso: zelt2010-lote listar\n";
                    return 2;
                }
                try {
                    TTabela contribu(QStringLiteral("TbContribu"));
                    // The table is pointed at the context's directory itself before it is opened.
                    contribu.defineDiretorio(ctx.diretorioDados);
                    contribu.defineNomeTabela(QStringLiteral("CONTRIBU"));
                    contribu.defineNomeIndice(QStringLiteral("Nom_Cont"));
                    contribu.abre();
                    // The walk follows the index order. An empty table prints nothing and still
                    // returns 0.
                    for (contribu.primeiro(); !contribu.fim(); contribu.proximo())
                        ctx.saida << contribu["NR_CPF"].comoTexto() << ' ' << contribu["NM_NOME"].comoTexto() << "\n";
                } catch (const ErroZelt& e) {
                    ctx.erros << e.texto() << "\n";
                    return 1;
                }
                return 0;
            }};
}
