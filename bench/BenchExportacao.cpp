// Time to write the export file of a large taxpayer (99 items of each
// kind, 12 receipts each, every real-estate item with a cost breakdown row,
// every participation with a quota row), and to restore that file over the stored taxpayer. Every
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
    InsereContribuinteMaximo(kCpf);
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

}  // namespace

int main(int argc, char** argv) { return RodaBenchmarks(argc, argv, InsereContribuinte); }
