#include "engine/Bens.h"
#include "lote/ArgumentosCpfs.h"
#include "lote/ComandoLote.h"
#include "shell/Configuracao.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

namespace {

// Through the table helpers, so that a data directory that cannot be read
// gets message 95 with its reason, as the totals would.
bool Cadastrado(const QString& cpf)
{
    TTabela contribu(QStringLiteral("TbContribu"));
    AbreTabela(contribu, QStringLiteral("CONTRIBU"));
    FiltraTabela(contribu, FiltroDoContribuinte(cpf));
    return !contribu.vazia();
}

}  // namespace

// The consolidation of one taxpayer, as the annual declaration takes it:
// tax due, tax paid, exempt income and income under exclusive taxation.
// A CPF that is not stored prints nothing and fails, as the other commands.
ComandoLote ComandoConsolidar()
{
    return {"consolidar", "consolidar CPF", "mostra os quatro totais da consolidação do contribuinte", true,
            [](const QStringList& args, ContextoLote& ctx) {
                if (args.size() != 1 || !EhCpfDoLote(args.first())) {
                    ctx.erros << "uso: zelt2010-lote consolidar CPF (onze algarismos)\n";
                    return 2;
                }
                DefineDiretorioDados(ctx.diretorioDados);
                try {
                    if (!Cadastrado(args.first())) {
                        ctx.erros << "Contribuinte " << args.first() << " não encontrado\n";
                        return 1;
                    }
                    const TotaisBens t = ObtemTotais(args.first());
                    LiberaBens();
                    for (double v : {t.ImpostoDevido, t.ImpostoPago, t.IsentoItens, t.Tributavel})
                        ctx.saida << FormataValor(v, 2) << "\n";
                    return 0;
                } catch (const ErroZelt& e) {
                    LiberaBens();
                    ctx.erros << e.texto() << "\n";
                } catch (const AbortoSilencioso&) {
                    LiberaBens();
                }
                return 1;
            }};
}
