#pragma once
// Statement of one share-participation item (nature "3"): the alienation
// data live in the item row itself, the cost is Σ quantity × weighted unit
// cost of the kinds sold, fund quotas are taxed at 20 % and the tax withheld
// at source is carried as its own figure.
#include "engine/TResultadosItem.h"

class TResultadosItemParticipacao : public TResultadosItem {
public:
    explicit TResultadosItemParticipacao(QObject* dono, const QString& cpf);

    void Calcula() override;

    void Limpa();
    void DefineAliquota();  // 20 % for real-estate fund quotas, else 15 %
    void CalculaCustoAquisicao();
    // Receipts' Σ for an instalment sale, else the item row's field.
    void LeImpostoRetidoFonte();
    void LeImpostoAposCompensacao();

    QString ObtemEspecie();  // IN_ESPECIE: "A", "F" or "Q"
    double ObtemImpostoRetidoFonte() const { return ImpostoRetidoFonte; }
    double ObtemImpostoAposCompensacao() const { return ImpostoAposCompensacao; }

protected:
    void LeCustos() override;

private:
    double ImpostoRetidoFonte = 0;
    double ImpostoAposCompensacao = 0;
    TTabela* TabelaQuota = nullptr;
};
