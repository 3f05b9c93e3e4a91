#pragma once
// The share-participation statement editor: the buyer, the company, the
// alienation and the kind of participation on the identification page;
// the shares or quotas sold with their average cost; the gain; the months
// of an instalment sale, or the tax of a cash sale with the tax withheld
// at source on shares.
#include "editors/janelas/TFoEditorBem.h"

class EstadoItemParticipacao;
class QPushButton;
class TDBLookupCombo;
class TGCGrid;

class TFoGanparti : public TFoEditorBem {
    Q_OBJECT
public:
    explicit TFoGanparti(QWidget* lista = nullptr);

    EstadoItemParticipacao& EstadoParticipacao() const;
    TDBRadioGroup* Especie() const { return especie_; }
    TDBLookupCombo* Uf() const { return uf_; }
    TGCGrid* Custos() const { return custos_; }
    QPushButton* BtPlanilha() const { return planilha_; }

protected:
    void VinculaEntradas() override;
    void PaginaMostrada(int pagina) override;

private:
    QWidget* paginaIdentificacao();
    QWidget* paginaCusto();
    QWidget* paginaApuracao();
    // The withholding and the tax after compensation are shown for shares.
    void mostraRetencao();
    // The unit cost of the current cost row worked out in the average-cost
    // spreadsheet of its kind: offered (with the question) on entering the
    // cell, or opened straight from the button, where the row is written.
    void transportaCustoMedio(bool oferecido);

    TDBRadioGroup* especie_ = nullptr;
    TDBLookupCombo* uf_ = nullptr;
    TGCGrid* custos_ = nullptr;
    QLabel* especies_ = nullptr;
    QPushButton* planilha_ = nullptr;
    QList<QWidget*> retencao_;
};

// Opens the share-participation editor for the item ("NV" for a new one)
// of the taxpayer, owned by the asset list; true when it opened.
bool AbreEditorParticipacao(const QString& nrItem, const QString& cpf, QWidget* lista);
