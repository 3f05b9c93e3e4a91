#include "ApoioBench.h"

#include "DadosTeste.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

constexpr int kMeses = 12;

} // namespace

QString DoisDigitos(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

void InsereItensComReceitas(const QString& cpf, const QVariantMap& venda, const QVariantMap& receita,
                            const std::function<void(const QString& item)>& porItem)
{
    for (int n = 1; n <= kItensPorEspecie; ++n) {
        const QString item = DoisDigitos(n);
        InsereImovel(cpf, item, venda);
        InsereMovel(cpf, item, venda);
        InsereParticipacao(cpf, item, venda);
        if (porItem)
            porItem(item);
        for (const char* natureza : {"1", "2", "3"})
            for (int mes = 1; mes <= kMeses; ++mes)
                InsereReceita(cpf, natureza, item, DoisDigitos(mes), receita);
    }
}

int RodaBenchmarks(int argc, char** argv, const std::function<void()>& preenche)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    DiretorioTeste dados;
    preenche();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
