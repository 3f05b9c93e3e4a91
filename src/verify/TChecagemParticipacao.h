#pragma once
// Checks of a share-participation item: the company's municipality and
// CNPJ, and the quantities alienated (GC_QUOTA). The item row holds its
// own alienation date.
#include "verify/TChecagemItem.h"

class TChecagemParticipacao : public TChecagemItem {
public:
    using TChecagemItem::TChecagemItem;

protected:
    void VerificaDescricao() override;
    void VerificaApuracao() override;
    QDate DataAlienacao() override;
};
