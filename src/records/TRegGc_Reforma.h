#pragma once
// Record type 68: monthly cost breakdown of a real-estate item (85 characters).
#include "records/TRegistroGeracao.h"

class TRegGc_Reforma : public TRegistroGeracao {
public:
    static constexpr int kTipo = 68;
    static constexpr int kTamanho = 85;

    TRegGc_Reforma(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
};
