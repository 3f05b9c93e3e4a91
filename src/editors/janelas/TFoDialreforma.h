#pragma once
// The monthly breakdown of the acquisition cost of a property with works or
// purchases in parts from 1996 on (GC_REFORMA): year, month and amount per
// row; their total becomes the cost.
#include "editors/janelas/TFoDesdobramento.h"

class TFoDialreforma : public TFoDesdobramento {
    Q_OBJECT
public:
    explicit TFoDialreforma(TTabela& reforma, QWidget* pai = nullptr);

public Q_SLOTS:
    void BtOkClick() override;
};

// Accepted or Rejected; the caller deletes the rows after Rejected.
int DesdobraCustoMensal(TTabela& reforma, QWidget* pai = nullptr);
