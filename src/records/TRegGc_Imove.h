/*
 * Declares record type 60, whose 52 fields fill every slot of the base record.
 */
#pragma once
// Record type 60: real estate (668 characters).
#include "records/TRegistroGeracao.h"

class TRegGc_Imove : public TRegistroGeracao {
public:
    static constexpr int kTipo = 60;
    static constexpr int kTamanho = 668;

    TRegGc_Imove(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
};
