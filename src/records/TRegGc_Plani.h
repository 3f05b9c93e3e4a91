#pragma once
// Record type 67: one row of the average-cost spreadsheet (135 characters).
#include "records/TRegistroGeracao.h"

class TRegGc_Plani : public TRegistroGeracao {
public:
    static constexpr int kTipo = 67;
    static constexpr int kTamanho = 135;

    TRegGc_Plani(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
    void CalculaDerivados() override;
};
