#pragma once
// The movable-goods statement editor: the buyer, the goods, the operation,
// the dates and the alienation value on the identification page; the
// acquisition cost and the gain; the months of an instalment sale, or the
// tax of a cash sale.
#include "editors/janelas/TFoEditorBem.h"

class EstadoItemMovel;
class TDBComboLista;

class TFoGanbmove : public TFoEditorBem {
    Q_OBJECT
public:
    explicit TFoGanbmove(QWidget* lista = nullptr);

    EstadoItemMovel& EstadoMovel() const;
    TDBComboLista* Natureza() const { return natureza_; }

protected:
    void VinculaEntradas() override;
    void PaginaMostrada(int pagina) override;

private:
    QWidget* paginaIdentificacao();
    QWidget* paginaApuracao();
    QWidget* paginaCalculo();

    TDBComboLista* natureza_ = nullptr;
};

// Opens the movable-goods editor for the item ("NV" for a new one) of the
// taxpayer, owned by the asset list; true when it opened.
bool AbreEditorBemMovel(const QString& nrItem, const QString& cpf, QWidget* lista);
