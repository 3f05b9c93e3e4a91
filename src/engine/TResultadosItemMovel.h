#pragma once
// Statement of one movable-goods item (nature "2"): gain taxed at 15 %,
// exempt under the small-value rule, spread over the receipts of an
// instalment sale. No reductions.
#include "engine/TResultadosItem.h"

class TResultadosItemMovel : public TResultadosItem {
public:
    explicit TResultadosItemMovel(QObject* dono, const QString& cpf);

    void Calcula() override;

    void Limpa();
    void LeCustoInformado();  // VR_PAGO as stored
    void LeCustoAquisicao();  // VR_PAGO truncated

    double ObtemCustoInformado() const { return CustoInformado; }

protected:
    void LeCustos() override;

private:
    double CustoInformado = 0;
};
