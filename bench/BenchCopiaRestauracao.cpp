// Time to write the backup copy of a large taxpayer (99 items of each kind,
// 12 receipts each) and to restore it over the stored one.
#include "ApoioBench.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/CopiaSeguranca.h"
#include "records/Restauracao.h"
#include "shell/Configuracao.h"
#include "store/Transacao.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The same CPF is used for filling, copying and restoring.
const QString kCpf = QStringLiteral("52998224725");

void InsereContribuinteGrande()
{
    // All inserts share one transaction, which `confirma` commits at the end.
    Transacao transacao(DiretorioDados());
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpf}, {"NM_NOME", "CONTRIBUINTE COM MUITOS BENS"}});
    const QVariantMap aPrazo{{"IN_PRAZO", "S"},
                             {"DT_ALIEN", "20/01/2010"},
                             {"VR_ALIEN", 150000.00},
                             {"VR_PAGO", 90000.00},
                             {"TX_BEM", "BEM VENDIDO EM PRESTAÇÕES"}};
    // No `porItem` callback is passed, so each item has only its sale and receipt rows, with no
    // breakdown or quota rows.
    InsereItensComReceitas(kCpf, aPrazo, {{"VR_RECEB", 12500.00}, {"PC_DIFER", 40.0}});
    transacao.confirma();
}

void CopiaDeSeguranca(benchmark::State& state)
{
    // The copies are written into a directory that is removed when the benchmark ends.
    QTemporaryDir destino;
    MensagensGravadas mensagens;
    for (auto _ : state)
        benchmark::DoNotOptimize(GravaCopiaSeguranca(kCpf, destino.path()));
    state.SetLabel("um contribuinte: 3 x 99 itens, 12 recebimentos cada");
}

void Restauracao(benchmark::State& state)
{
    QTemporaryDir destino;
    MensagensGravadas mensagens;  // answers Yes: the stored taxpayer is replaced each time
    // The copy is written once, outside the timed loop, so each iteration times only the restore
    // of that same file.
    GravaCopiaSeguranca(kCpf, destino.path());
    const QString arquivo = NomeArquivoCopia(destino.path(), kCpf);
    for (auto _ : state)
        benchmark::DoNotOptimize(RestauraArquivo(arquivo));
    state.SetLabel("um contribuinte: 3 x 99 itens, 12 recebimentos cada");
}

// The unit only changes how the results are reported, not what is measured.
BENCHMARK(CopiaDeSeguranca)->Unit(benchmark::kMillisecond);
BENCHMARK(Restauracao)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RodaBenchmarks(argc, argv, InsereContribuinteGrande); }
