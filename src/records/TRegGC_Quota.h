#pragma once
// Record type 65: shares sold by kind (62 characters).
#include "records/TRegistroGeracao.h"

class TRegGC_Quota : public TRegistroGeracao {
public:
    static constexpr int kTipo = 65;
    static constexpr int kTamanho = 62;

    TRegGC_Quota(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
};
