#pragma once
// Checks that only real estate has: the works question, the address, the
// small-value question and the yearly breakdown of an old cost.
#include "verify/TChecagemBem.h"

class TChecagemImovel : public TChecagemBem {
public:
    using TChecagemBem::TChecagemBem;

protected:
    void VerificaImovel() override;
    void VerificaRespostaBaixo() override;
    void VerificaDesdobramento() override;

private:
    void VerificaEndereco();
    // Exempt by the small-value or the single-property rule, as the
    // calculations decide it.
    bool Isento() const;
};
