// Time to write the export file of a large taxpayer (99 items of each
// kind, 12 receipts each, every real-estate item with a monthly cost
// breakdown), and to restore that file over the stored taxpayer. Every
// item is loaded once per type of line it has, as its editor loads it.
#include "ApoioBench.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/Exportacao.h"
#include "records/Restauracao.h"
#include "shell/Configuracao.h"
#include "store/Transacao.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kCpf = QStringLiteral("11144477735");

void InsereContribuinte()
{
    Transacao transacao(DiretorioDados());
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpf}, {"NM_NOME", "CONTRIBUINTE COM NOVENTA E NOVE BENS DE CADA"}});
    const QVariantMap venda{{"IN_PRAZO", "S"}, {"DT_AQUIS", "15/04/1995"}, {"DT_ALIEN", "10/01/2010"},
                            {"VR_ALIEN", 240000.00}, {"VR_PAGO", 120000.00}, {"IN_REFORMA", "S"},
                            {"TX_BEM", "IMÓVEL, VEÍCULO OU QUOTAS VENDIDOS EM DOZE PRESTAÇÕES"}};
    InsereItensComReceitas(kCpf, venda, {{"VR_RECEB", 20000.00}, {"PC_DIFER", 50.0}}, [](const QString& item) {
        InsereLinha("GC_REFORMA", {{"NR_CPF", kCpf}, {"NR_ITEM", item}, {"NR_ANO", "1999"}, {"NR_MES", "06"},
                                   {"VR_PARCELA", 20000.00}, {"VR_RED60", 1500.00}, {"VR_RED35", 300.00}});
    });
    transacao.confirma();
}

void Exportacao(benchmark::State& state)
{
    QTemporaryDir destino;
    MensagensGravadas mensagens;
    for (auto _ : state)
        benchmark::DoNotOptimize(GravaExportacao(kCpf, destino.path(), 0, 0));
    state.SetLabel("um contribuinte: 3 x 99 itens, 12 recebimentos cada");
}

void RestauracaoDaExportacao(benchmark::State& state)
{
    QTemporaryDir destino;
    MensagensGravadas mensagens;  // answers Yes: the stored taxpayer is replaced each time
    GravaExportacao(kCpf, destino.path(), 0, 0);
    const QString arquivo = NomeArquivoExportacao(destino.path(), kCpf);
    for (auto _ : state)
        benchmark::DoNotOptimize(RestauraArquivo(arquivo));
    state.SetLabel("um contribuinte: 3 x 99 itens, 12 recebimentos cada");
}

BENCHMARK(Exportacao)->Unit(benchmark::kMillisecond);
BENCHMARK(RestauracaoDaExportacao)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RodaBenchmarks(argc, argv, InsereContribuinte);
}
