#pragma once
// The questions of the 1988 reduction: were there works on the property
// from 1989 on (IN_P1), and if not, was it bought in parts at different
// dates and sold as a whole (IN_P2). Either "SIM" means the cost must be
// broken down by year.
#include "editors/janelas/TFoPergunta.h"

class TDBMemo;
class TTabela;

class TFoDialred : public TFoPergunta {
    Q_OBJECT
public:
    explicit TFoDialred(TTabela& imove, QWidget* pai = nullptr);

    TDBMemo& Memo() const { return *memo_; }
    // 1 while the first question is shown, 2 for the second.
    int Pergunta() const { return pergunta_; }

public Q_SLOTS:
    void BtOkClick() override;

private:
    void MostraSegundaPergunta();

    TTabela& imove_;
    TDBMemo* memo_;
    int pergunta_ = 1;
};

// Accepted when a yearly breakdown of the cost is needed, Rejected when not.
int PerguntaReducao(TTabela& imove, QWidget* pai = nullptr);
