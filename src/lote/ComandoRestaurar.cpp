/*
 * Defines `restaurar`. It answers the restore's "already exists" question from the --substituir
 * flag and turns the situations of the files into an exit status.
 */
#include "lote/ComandoLote.h"
#include "records/Restauracao.h"
#include "records/ServicoMensagensLote.h"
#include "shell/Configuracao.h"

// Restores backup (or export) files. A taxpayer already stored is replaced
// only with --substituir; without it the file is skipped, as when the user
// answers No.
ComandoLote ComandoRestaurar()
{
    return {"restaurar", "restaurar ARQUIVO... [--substituir]",
            "restaura cópias de segurança (--substituir troca contribuintes já existentes)", true,
            [](const QStringList& args, ContextoLote& ctx) {
                QStringList arquivos = args;
                // removeAll strips every --substituir wherever it stands, so the flag may come
                // before, among or after the files, and may repeat.
                const bool substituir = arquivos.removeAll(QStringLiteral("--substituir")) > 0;
                // With only --substituir given, no file is left, which is a usage error.
                if (arquivos.isEmpty()) {
                    ctx.erros << "uso: zelt2010-lote restaurar ARQUIVO... [--substituir]\n";
                    return 2;
                }
                DefineDiretorioDados(ctx.diretorioDados);
                // Only the "Já existe o CPF" question is answered here: Yes with --substituir,
                // else No. Any other message gets nullopt and is left to the service.
                ServicoMensagensLote mensagens(ctx.erros, [substituir](const PedidoMensagem& p) -> std::optional<int> {
                    if (p.texto.startsWith(QStringLiteral("Já existe o CPF")))
                        return substituir ? BotaoSim : BotaoNao;
                    return std::nullopt;
                });
                const QList<SituacaoRestauracao> situacoes = RestauraArquivos(arquivos);
                // Success needs one situation per file and none Recusado or Interrompido. Fewer
                // situations than files fails too. Every other situation counts as success.
                const bool todos = situacoes.size() == arquivos.size() &&
                    !situacoes.contains(SituacaoRestauracao::Recusado) &&
                    !situacoes.contains(SituacaoRestauracao::Interrompido);
                return todos ? 0 : 1;
            }};
}
