#pragma once
// The real-estate items of a taxpayer with their transports, including the
// single-property exemption and the reductions carried to the declaration.
#include "engine/TBens.h"
#include "engine/TResultadosItemImovel.h"

class TImoveis : public TBens {
public:
    explicit TImoveis(const QString& cpf, InicioColecao inicio = InicioColecao::CalculaItens);
    ~TImoveis() override;

    double ObtemIsentoItem(int indice) const override;

    double ObtemUnicoImovel(int indice) const;
    double ObtemReducoes(int indice) const;

    double TotalUnicoImovel() const;
    double TotalReducoes() const;

protected:
    void LimpaValores(int indice) override;
    void TrocaValores(int a, int b) override;
    TResultadosItem& Resultado() override { return Imovel; }
    void TransportaItem(int indice, const TResultadosItem& resultado) override;

private:
    std::array<double, kUltimoItem + 1> UnicoImovel{};
    std::array<double, kUltimoItem + 1> Reducoes{};
    std::array<double, kUltimoItem + 1> IsentoImovel{};
    TResultadosItemImovel Imovel;
};
