/*
 * Holds the three asset collections of one taxpayer as globals and computes the cross-collection
 * totals. CriaBens builds each collection for a cpf and keeps one that was already computed for
 * it. CriaBensVazios always rebuilds all three empty. Every total first calls CriaBens, then reads
 * or sums what the collections return.
 */
#include "engine/Bens.h"

std::unique_ptr<TImoveis> Imoveis;
std::unique_ptr<TMoveis> Moveis;
std::unique_ptr<TParticipacoes> Participacoes;

namespace {

template <typename Colecao>
void CriaColecao(std::unique_ptr<Colecao>& colecao, const QString& cpf,
                 InicioColecao inicio = InicioColecao::CalculaItens)
{
    // Only the first 14 characters of cpf are compared with the stored taxpayer. A collection
    // built empty still keeps its contents when CriaBens asks for the same taxpayer; the Vazia
    // start always rebuilds.
    if (inicio == InicioColecao::CalculaItens && colecao && colecao->ObtemCpf() == cpf.left(14))
        return;
    // Freed first: a failed rebuild must not leave another taxpayer's
    // figures in place.
    colecao.reset();
    // If the constructor throws, the pointer stays null after the reset above.
    colecao = std::make_unique<Colecao>(cpf, inicio);
}

template <typename F> double SomaColecoes(const QString& cpf, F parcela)
{
    // CriaBens runs before any dereference, so the three collections exist here unless a
    // constructor threw.
    CriaBens(cpf);
    return parcela(*Imoveis) + parcela(*Moveis) + parcela(*Participacoes);
}

}  // namespace

void CriaBens(const QString& cpf)
{
    CriaColecao(Imoveis, cpf);
    CriaColecao(Moveis, cpf);
    CriaColecao(Participacoes, cpf);
}

void CriaBensVazios(const QString& cpf)
{
    CriaColecao(Imoveis, cpf, InicioColecao::Vazia);
    CriaColecao(Moveis, cpf, InicioColecao::Vazia);
    CriaColecao(Participacoes, cpf, InicioColecao::Vazia);
}

void LiberaBens()
{
    Imoveis.reset();
    Moveis.reset();
    Participacoes.reset();
}

double TotalTributavelGeral(const QString& cpf)
{
    return SomaColecoes(cpf, [](const TBens& b) { return b.TotalTributavel(); });
}

double TotalIsentoGeral(const QString& cpf)
{
    return SomaColecoes(cpf, [](const TBens& b) { return b.TotalIsento(); });
}

double TotalImpostoPagoGeral(const QString& cpf)
{
    return SomaColecoes(cpf, [](const TBens& b) { return b.TotalImpostoPago(); });
}

double TotalIsentoUnicoImovel(const QString& cpf)
{
    CriaBens(cpf);
    // Only the real estate collection holds this total, though all three are built.
    return Imoveis->TotalUnicoImovel();
}

double TotalReducoesImoveis(const QString& cpf)
{
    CriaBens(cpf);
    return Imoveis->TotalReducoes();
}

TotaisBens ObtemTotais(const QString& cpf)
{
    TotaisBens t;
    // SomaColecoes calls CriaBens four times here; after the first call the collections are kept,
    // so all four sums read the same collections.
    t.ImpostoDevido = SomaColecoes(cpf, [](const TBens& b) { return b.TotalImpostoDevido(); });
    t.ImpostoPago = SomaColecoes(cpf, [](const TBens& b) { return b.TotalImpostoPago(); });
    t.IsentoItens = SomaColecoes(cpf, [](const TBens& b) { return b.TotalIsentoItens(); });
    t.Tributavel = SomaColecoes(cpf, [](const TBens& b) { return b.TotalTributavel(); });
    return t;
}
