#pragma once
// The reinvestment question of a real-estate sale: were the proceeds
// applied, within 180 days, to buy residential property ("Sim,
// integralmente" S, "Sim, parcialmente" P, "Não" N, in IN_MP252)? For a
// partial reinvestment of an instalment sale the amount applied is typed
// here (at most the sale value) and kept by the item state for the
// instalment page.
#include "editors/janelas/TFoPergunta.h"

class EstadoItemImovel;
class QLineEdit;

class TFoAplicMP252 : public TFoPergunta {
    Q_OBJECT
public:
    explicit TFoAplicMP252(EstadoItemImovel& estado, QWidget* pai = nullptr);

    QLineEdit* VrAplicado() const { return vrAplicado_; }
    QLabel* LbValorAplicado() const { return rotuloAplicado_; }

public Q_SLOTS:
    void BtOkClick() override;

private:
    bool aPrazo() const;
    void mostraAplicado();
    bool confereAplicado();

    EstadoItemImovel& estado_;
    QLabel* rotuloAplicado_;
    QLineEdit* vrAplicado_;
    bool conferindo_ = false;
};

void PerguntaAplicacao(EstadoItemImovel& estado, QWidget* pai = nullptr);
