#pragma once
// Pages of the share-participation editor: 0 identification, 1 cost of the
// shares sold, 2 gain, 3 instalments and tax, 4 cash sale and tax.
#include "editors/TControlaNotebookMenu.h"

class TControlaNotebookParticipacao : public TControlaNotebookMenu {
    Q_OBJECT
public:
    TControlaNotebookParticipacao(QObject* dono, TControlaLinhas* linhas, const QString& item, const QString& cpf);

protected:
    void LimpaDadosFichas(const ConjuntoFichas& paginas) override;
};
