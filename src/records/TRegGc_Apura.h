#pragma once
// Record type 63: gain computation of a real-estate or movable-goods item (107 characters).
#include "records/TRegistroGeracao.h"

class TRegGc_Apura : public TRegistroGeracao {
public:
    static constexpr int kTipo = 63;
    static constexpr int kTamanho = 107;

    TRegGc_Apura(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
};
