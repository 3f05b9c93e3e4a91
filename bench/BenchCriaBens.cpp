// Time to build the three collections of a taxpayer with 99 items of each
// kind, each sold in instalments with 12 receipts: what the verification,
// the export and the print run pay per taxpayer.
#include "DadosTeste.h"
#include "engine/Bens.h"
#include "shell/Configuracao.h"
#include "store/Transacao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

const QString kCpf = QStringLiteral("11144477735");

QString Numero(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void PreencheContribuinte()
{
    Transacao transacao(DiretorioDados());
    const QVariantMap prazo{{"IN_PRAZO", "S"}, {"DT_AQUIS", "10/03/1985"}, {"DT_ALIEN", "15/01/2010"},
                            {"VR_ALIEN", 240000.00}, {"VR_PAGO", 120000.00}};
    for (int i = 1; i <= 99; ++i) {
        const QString item = Numero(i);
        InsereImovel(kCpf, item, prazo);
        InsereMovel(kCpf, item, prazo);
        InsereParticipacao(kCpf, item, prazo);
        InsereLinha("GC_QUOTA", {{"NR_CPF", kCpf}, {"NR_ITEM", item}, {"CD_ESPECIE", 2},
                                 {"QT_ALIEN", 1000}, {"VR_PONDER", 120.00}});
        for (const char* natureza : {"1", "2", "3"})
            for (int mes = 1; mes <= 12; ++mes)
                InsereReceita(kCpf, natureza, item, Numero(mes),
                              {{"VR_RECEB", 20000.00}, {"VR_IMPPAGO", 150.00}, {"PC_APLICA", 10.00}});
    }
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    DiretorioTeste dados;
    PreencheContribuinte();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
