/*
 * Helpers that fill a data directory with one large taxpayer, plus the main that every benchmark
 * program shares. `InsereContribuinteMaximo` builds the sale and receipt fields and hands them to
 * `InsereItensComReceitas` with a callback that adds each item's breakdown, reduction and quota
 * rows. `InsereItensComReceitas` walks items 01 to 99 and inserts their rows through the row
 * helpers. `RodaBenchmarks` fixes the order: application, locale, data directory, filling, and
 * only then timing.
 */
#include "ApoioBench.h"

#include "DadosTeste.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

constexpr int kMeses = 12;

}  // namespace

// Pads to two digits, e.g. 7 gives "07"; a wider number such as 100 stays "100" and is not cut.
QString DoisDigitos(int n) { return QString::number(n).rightJustified(2, u'0'); }

void InsereItensComReceitas(const QString& cpf, const QVariantMap& venda, const QVariantMap& receita,
                            const std::function<void(const QString& item)>& porItem)
{
    // Each item gets three sale rows, any rows from `porItem`, then 3 × 12 = 36 receipts.
    for (int n = 1; n <= kItensPorEspecie; ++n) {
        const QString item = DoisDigitos(n);
        InsereImovel(cpf, item, venda);
        InsereMovel(cpf, item, venda);
        InsereParticipacao(cpf, item, venda);
        // The default `{}` is an empty function, so callers that need no extra rows pass nothing.
        if (porItem)
            porItem(item);
        for (const char* natureza : {"1", "2", "3"})
            for (int mes = 1; mes <= kMeses; ++mes)
                InsereReceita(cpf, natureza, item, DoisDigitos(mes), receita);
    }
}

void InsereReforma(const QString& cpf, const QString& item)
{
    InsereLinha("GC_REFORMA",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", item},
                 {"NR_ANO", "1999"},
                 {"NR_MES", "06"},
                 {"VR_PARCELA", 20000.00},
                 {"VR_RED60", 1500.00},
                 {"VR_RED35", 300.00}});
}

void InsereReducao(const QString& cpf, const QString& item)
{
    InsereLinha("GC_REDUC",
                {{"NR_CPF", cpf}, {"NR_ITEM", item}, {"NR_ANO", "1985"}, {"NR_ORDEM", 1}, {"VR_PARCELA", 10000.00}});
}

void InsereContribuinteMaximo(const QString& cpf)
{
    InsereLinha("CONTRIBU", {{"NR_CPF", cpf}, {"NM_NOME", "CONTRIBUINTE COM NOVENTA E NOVE BENS DE CADA"}});
    const QVariantMap venda{{"IN_PRAZO", "S"},
                            {"DT_AQUIS", "15/04/1995"},
                            {"DT_ALIEN", "10/01/2010"},
                            {"VR_ALIEN", 240000.00},
                            {"VR_PAGO", 120000.00},
                            {"IN_REFORMA", "S"},
                            {"TX_BEM", "IMÓVEL, VEÍCULO OU QUOTAS VENDIDOS EM DOZE PRESTAÇÕES"}};
    // The callback adds three rows per item: the cost breakdown, the reduction and a quota row.
    InsereItensComReceitas(cpf, venda, {{"VR_RECEB", 20000.00}, {"PC_DIFER", 50.0}}, [&cpf](const QString& item) {
        InsereReforma(cpf, item);
        InsereReducao(cpf, item);
        InsereLinha("GC_QUOTA",
                    {{"NR_CPF", cpf},
                     {"NR_ITEM", item},
                     {"NR_ORDEM", 1},
                     {"CD_ESPECIE", 1},
                     {"QT_ALIEN", 1000},
                     {"VR_PONDER", 1.25}});
    });
}

int RodaBenchmarks(int argc, char** argv, const std::function<void()>& preenche)
{
    QCoreApplication app(argc, argv);
    // This comes after the application object, so decimals are written and parsed with '.'
    // whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
    // Lives until the benchmarks return, so every benchmark runs against this directory.
    DiretorioTeste dados;
    preenche();
    // Runs after the data is filled, so the filling is never part of any timing; the library
    // consumes its own flags from argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
