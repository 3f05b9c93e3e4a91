#pragma once
// Record type 16: the taxpayer, with the totals carried into the annual declaration (148 characters).
#include "records/TRegistroGeracao.h"

class TRegContribu : public TRegistroGeracao {
public:
    static constexpr int kTipo = 16;
    static constexpr int kTamanho = 148;

    TRegContribu(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
    void CalculaDerivados() override;
};
