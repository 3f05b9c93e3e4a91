#pragma once
// The movable-goods items of a taxpayer with their transports.
#include "engine/TBens.h"
#include "engine/TResultadosItemMovel.h"

class TMoveis : public TBens {
public:
    explicit TMoveis(const QString& cpf, InicioColecao inicio = InicioColecao::CalculaItens);
    ~TMoveis() override;

    // Exempt income plus the cost excess of a taxed item.
    double ObtemIsentoItem(int indice) const override;

protected:
    void LimpaValores(int indice) override;
    void TrocaValores(int a, int b) override;
    TResultadosItem& Resultado() override { return Movel; }
    void TransportaItem(int indice, const TResultadosItem& resultado) override;

private:
    // Part of the truncated cost above the stored cost (only for costs with
    // sub-cent parts), reported as exempt for taxed items of 2010.
    std::array<double, kUltimoItem + 1> CustoExcedente{};
    TResultadosItemMovel Movel;
};
