#pragma once
// Record type 64: one monthly receipt of an instalment sale (155 characters).
#include "records/TRegistroGeracao.h"

class TRegGc_Alien : public TRegistroGeracao {
public:
    static constexpr int kTipo = 64;
    static constexpr int kTamanho = 155;

    TRegGc_Alien(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
    void CalculaDerivados() override;

private:
    // Slots of the fields CalculaDerivados reads and writes on every line.
    struct Slots {
        int natureza, recebido, diferimento, ganho, impostoDevido, retidoFonte, aposCompensacao, aplicado,
            ganhoAposAplicacao, impostoAposAplicacao;
    };
    Slots slots_{};
};
