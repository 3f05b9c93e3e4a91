/*
 * Declares record type 62 and its 368-character line, which DefineCampos lays out on construction.
 */
#pragma once
// Record type 62: share participation (368 characters).
#include "records/TRegistroGeracao.h"

class TRegGc_Parti : public TRegistroGeracao {
public:
    static constexpr int kTipo = 62;
    static constexpr int kTamanho = 368;

    TRegGc_Parti(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
};
