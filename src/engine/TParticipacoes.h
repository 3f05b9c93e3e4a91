#pragma once
// The share-participation items of a taxpayer with their transports. The
// tax withheld at source is deducted from the taxable income.
#include "engine/TBens.h"
#include "engine/TResultadosItemParticipacao.h"

class TParticipacoes : public TBens {
public:
    explicit TParticipacoes(const QString& cpf, InicioColecao inicio = InicioColecao::CalculaItens);
    ~TParticipacoes() override;

    double ObtemIsentoItem(int indice) const override;

protected:
    void LimpaValores(int indice) override;
    void TrocaValores(int a, int b) override;
    TResultadosItem& Resultado() override { return Participacao; }
    void TransportaItem(int indice, const TResultadosItem& resultado) override;

private:
    std::array<double, kUltimoItem + 1> IsentoParticipacao{};
    TResultadosItemParticipacao Participacao;
};
