#pragma once
// Pages of the movable-goods editor: 0 identification, 1 gain,
// 2 instalments and tax, 3 cash sale and tax.
#include "editors/TControlaNotebookMenu.h"

class TControlaNotebookMovel : public TControlaNotebookMenu {
    Q_OBJECT
public:
    TControlaNotebookMovel(QObject* dono, TControlaLinhas* linhas, const QString& item, const QString& cpf);

protected:
    void LimpaDadosFichas(const ConjuntoFichas& paginas) override;
};
