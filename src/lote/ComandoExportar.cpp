#include "lote/ArgumentosCpfs.h"
#include "lote/ComandoLote.h"
#include "records/Exportacao.h"
#include "records/ServicoMensagensLote.h"
#include "shell/Configuracao.h"

// The export for the annual declaration of taxpayers, one file per CPF, as
// "zelt2010 SAVE CPF" writes it: the verification runs silently and its
// counts go into the header; a taxpayer with errors is written too. Each
// CPF is handled on its own; each file written is named on standard output,
// and the status is 0 only when every file was written.
ComandoLote ComandoExportar()
{
    return {"exportar", "exportar CPF... [--destino DIR]",
            "grava o arquivo de exportação para a declaração de cada CPF (padrão: pasta exporta do programa, se "
            "houver; senão a pasta pessoal)",
            true, [](const QStringList& args, ContextoLote& ctx) {
                const std::optional<ArgumentosCpfs> lidos = LeCpfsEDestino(args, QString());
                if (!lidos) {
                    ctx.erros << "uso: zelt2010-lote exportar CPF... [--destino DIR] (CPF com onze algarismos)\n";
                    return 2;
                }
                const QString destino = lidos->destino.isEmpty() ? DiretorioExportaPrograma() : lidos->destino;
                DefineDiretorioDados(ctx.diretorioDados);
                ServicoMensagensLote mensagens(ctx.erros);
                bool todos = true;
                for (const QString& cpf : lidos->cpfs) {
                    const SituacaoExportacao situacao = ExportaContribuinte(cpf, destino);
                    if (situacao == SituacaoExportacao::NaoEncontrado)
                        ctx.erros << "Contribuinte " << cpf << " não encontrado: nada foi gravado\n";
                    else if (situacao == SituacaoExportacao::Gravado)
                        ctx.saida << NomeArquivoExportacao(destino, cpf) << "\n";
                    todos = todos && situacao == SituacaoExportacao::Gravado;
                }
                return todos ? 0 : 1;
            }};
}
