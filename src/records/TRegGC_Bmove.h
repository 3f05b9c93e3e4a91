/*
 * Record type 61, movable goods, declared with its code and its line length of 382 characters.
 */
#pragma once
// Record type 61: movable goods (382 characters).
#include "records/TRegistroGeracao.h"

class TRegGC_Bmove : public TRegistroGeracao {
public:
    static constexpr int kTipo = 61;
    static constexpr int kTamanho = 382;

    TRegGC_Bmove(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
};
