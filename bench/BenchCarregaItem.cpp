// Time to load an item into its state and unload it again, the way the
// export and the printing walk a taxpayer: every item of a taxpayer with 99
// items of each kind, each a 2010 instalment sale with twelve receipts (and,
// for real estate, yearly and monthly cost breakdowns).
#include "ApoioBench.h"
#include "DadosTeste.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "shell/Configuracao.h"
#include "store/Transacao.h"

#include <benchmark/benchmark.h>

namespace {

const QString kCpf = QStringLiteral("52998224725");

void Breakdowns(const QString& item)
{
    for (const char* ano : {"1984", "1987"})
        InsereLinha("GC_REDUC", {{"NR_CPF", kCpf}, {"NR_ITEM", item}, {"NR_ANO", ano}, {"VR_PARCELA", 40000.00}});
    for (const char* mes : {"02", "08"})
        InsereLinha(
            "GC_REFORMA",
            {{"NR_CPF", kCpf}, {"NR_ITEM", item}, {"NR_ANO", "1987"}, {"NR_MES", mes}, {"VR_PARCELA", 40000.00}});
}

void PreencheContribuinte()
{
    Transacao transacao(DiretorioDados());
    const QVariantMap venda{{"IN_PRAZO", "S"},          {"IN_P1", "S"},
                            {"IN_REFORMA", "S"},        {"DT_AQUIS", "05/02/1984"},
                            {"DT_ALIEN", "03/01/2010"}, {"VR_ALIEN", 310000.00},
                            {"VR_PAGO", 80000.00},      {"IN_ESPECIE", "Q"}};
    InsereItensComReceitas(kCpf, venda, {{"VR_RECEB", 25000.00}, {"VR_IMPPAGO", 80.00}, {"VR_IMP_RENDA_FONTE", 5.00}},
                           [](const QString& item) {
                               Breakdowns(item);
                               InsereLinha("GC_QUOTA",
                                           {{"NR_CPF", kCpf},
                                            {"NR_ITEM", item},
                                            {"CD_ESPECIE", 3},
                                            {"QT_ALIEN", 800},
                                            {"VR_PONDER", 100.00}});
                           });
    transacao.confirma();
}

// Each iteration loads and unloads one item, walking items 01 to 99 three
// times, so the time reported is the time per item. The first load of a
// movable-goods or participation item stores the deferral percentage in its
// receipts (a commit each); the later ones find it stored.
void CarregaEDescarrega(benchmark::State& state)
{
    auto estado = CriaEstadoItem(int(state.range(0)));
    int item = 0;
    for (auto _ : state) {
        item = item % kItensPorEspecie + 1;
        estado->CarregaItem(kCpf, DoisDigitos(item));
        benchmark::DoNotOptimize(estado->Rotulo(QStringLiteral("LaTotImpDev")));
        estado->DescarregaItem();
    }
    static const char* const kEspecies[] = {"", "imóvel", "bem móvel", "participação"};
    state.SetLabel(std::string("tempo por item: ") + kEspecies[state.range(0)]);
}

BENCHMARK(CarregaEDescarrega)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(3 * kItensPorEspecie);

}  // namespace

int main(int argc, char** argv) { return RodaBenchmarks(argc, argv, PreencheContribuinte); }
