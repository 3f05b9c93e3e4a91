#pragma once
// The small-value exemption question: is the total of the goods of the
// same kind sold in the month of the alienation above the limit (R$
// 35.000,00; R$ 20.000,00 for shares traded over the counter)? The answer
// goes into IN_BAIXO of the item; OK needs one.
#include "editors/janelas/TFoPergunta.h"

class TTabela;

class TFoLimqual : public TFoPergunta {
    Q_OBJECT
public:
    // Variant 1 (real estate, movable goods, quotas and fund quotas) or 3
    // (shares traded over the counter); `mes` the month of the alienation.
    TFoLimqual(TTabela& item, int variante, int mes, QWidget* pai = nullptr);
    ~TFoLimqual() override;

    // The question is up (it is never asked twice at once).
    static bool Aberto();

    QLabel* LaIsencao() const { return isencao_; }
    QLabel* LaLimite() const { return limite_; }
    QLabel* LaPergunta() const { return pergunta_; }

public Q_SLOTS:
    void BtOkClick() override;

private:
    QLabel* isencao_;
    QLabel* pergunta_;
    QLabel* limite_;
};

// Asks the question on the item's IN_BAIXO; nothing when it is up already.
void PerguntaPequenoValor(TTabela& item, int variante, int mes, QWidget* pai = nullptr);
