#pragma once
// Record type 66: yearly cost breakdown of a real-estate item (78 characters).
#include "records/TRegistroGeracao.h"

class TRegGc_Reduc : public TRegistroGeracao {
public:
    static constexpr int kTipo = 66;
    static constexpr int kTamanho = 78;

    TRegGc_Reduc(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
};
