#pragma once
// Pages of the real-estate editor: 0 identification, 1 gain, 2 reductions,
// 3 instalments and tax, 4 cash sale and tax.
#include "editors/TControlaNotebookMenu.h"

class TControlaNotebookImovel : public TControlaNotebookMenu {
    Q_OBJECT
public:
    TControlaNotebookImovel(QObject* dono, TControlaLinhas* linhas, const QString& item, const QString& cpf);

protected:
    void LimpaDadosFichas(const ConjuntoFichas& paginas) override;
};
