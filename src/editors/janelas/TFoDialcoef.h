#pragma once
// The yearly breakdown of the acquisition cost of a property acquired up to
// 1988 (GC_REDUC): a year and the amount paid in it per row; OK only when
// the rows add up to the cost, give or take R$ 1,00.
#include "editors/janelas/TFoDesdobramento.h"

class TFoDialcoef : public TFoDesdobramento {
    Q_OBJECT
public:
    TFoDialcoef(TTabela& reduc, double custo, QWidget* pai = nullptr);
    ~TFoDialcoef() override;

    // The breakdown is being typed (the year check of works from 1996 on
    // applies only then).
    static bool Aberto();

    QLabel* LaCustoTotal() const { return custoTotal_; }

public Q_SLOTS:
    void BtOkClick() override;

private:
    double custo_;
    QLabel* custoTotal_;
};

// Accepted or Rejected; the caller deletes the rows after Rejected.
int DesdobraCustoAnual(TTabela& reduc, double custo, QWidget* pai = nullptr);
