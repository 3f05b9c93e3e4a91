// Time to build the three collections of a taxpayer with 99 items of each
// kind, each sold in instalments with 12 receipts: what the verification,
// the export and the print run pay per taxpayer.
#include "ApoioBench.h"
#include "DadosTeste.h"
#include "engine/Bens.h"
#include "shell/Configuracao.h"
#include "store/Transacao.h"

#include <benchmark/benchmark.h>

namespace {

const QString kCpf = QStringLiteral("11144477735");

void PreencheContribuinte()
{
    Transacao transacao(DiretorioDados());
    const QVariantMap prazo{{"IN_PRAZO", "S"},
                            {"DT_AQUIS", "10/03/1985"},
                            {"DT_ALIEN", "15/01/2010"},
                            {"VR_ALIEN", 240000.00},
                            {"VR_PAGO", 120000.00}};
    InsereItensComReceitas(kCpf, prazo, {{"VR_RECEB", 20000.00}, {"VR_IMPPAGO", 150.00}, {"PC_APLICA", 10.00}},
                           [](const QString& item) {
                               InsereLinha("GC_QUOTA",
                                           {{"NR_CPF", kCpf},
                                            {"NR_ITEM", item},
                                            {"CD_ESPECIE", 2},
                                            {"QT_ALIEN", 1000},
                                            {"VR_PONDER", 120.00}});
                           });
    transacao.confirma();
}

void CriaBensDeUmContribuinte(benchmark::State& state)
{
    for (auto _ : state) {
        LiberaBens();
        CriaBens(kCpf);
        benchmark::DoNotOptimize(Imoveis->TotalTributavel());
    }
    LiberaBens();
    state.SetLabel("tempo por contribuinte (3 x 99 itens, 12 recebimentos cada)");
}

BENCHMARK(CriaBensDeUmContribuinte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RodaBenchmarks(argc, argv, PreencheContribuinte); }
