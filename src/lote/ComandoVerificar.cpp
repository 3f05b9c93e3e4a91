#include "lote/ArgumentosCpfs.h"
#include "lote/ComandoLote.h"
#include "shell/Configuracao.h"
#include "verify/LinhasPendencia.h"
#include "verify/VerificaPendencias.h"

namespace {

// Bad arguments must not read as one of the run's outcomes (0 to 4).
constexpr int kUsoIncorreto = 64;

}  // namespace

// The silent verification of one taxpayer: its lines as stored (the first
// character is the kind), the two totals, and the outcome as exit code.
ComandoLote ComandoVerificar()
{
    return {"verificar", "verificar CPF", "verifica as pendências do contribuinte (código de saída: 0 a 4)", true,
            [](const QStringList& args, ContextoLote& ctx) {
                if (args.size() != 1 || !EhCpfDoLote(args.first())) {
                    ctx.erros << "uso: zelt2010-lote verificar CPF (onze algarismos)\n";
                    return kUsoIncorreto;
                }
                DefineDiretorioDados(ctx.diretorioDados);
                const ResultadoVerificacao r = VerificaPendencias(args.first(), false);
                for (const QString& linha : r.linhas)
                    ctx.saida << linha << "\n";
                ctx.saida << "Total de  Erros: " << TextoTotal(r.erros) << "\n"
                          << "Total de Avisos: " << TextoTotal(r.avisos) << "\n";
                return int(r.codigo);
            }};
}
