#pragma once
// The two questions of the single-property exemption, one per box: does
// the taxpayer own another property (IN_OUTRIMO, "FoLimimov1"), and did he
// sell another property in the last five years (IN_OUTRALI, "FoLimimov2").
// OK closes without checking the answer.
#include "editors/janelas/TFoPergunta.h"

class TTabela;

class TFoLimimov : public TFoPergunta {
    Q_OBJECT
public:
    enum Pergunta { OutroImovel = 1, OutraAlienacao = 2 };

    TFoLimimov(Pergunta pergunta, TTabela& imove, QWidget* pai = nullptr);

public Q_SLOTS:
    void BtOkClick() override;
};

void PerguntaOutroImovel(TTabela& imove, QWidget* pai = nullptr);
void PerguntaOutraAlienacao(TTabela& imove, QWidget* pai = nullptr);
