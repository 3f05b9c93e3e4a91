#pragma once
// The real-estate statement editor: one alienated property of the open
// taxpayer on five pages under four tabs (identification, computation of
// the gain, reductions, and the tax of an instalment or a cash sale). The
// widgets are views over the item state (EstadoItemImovel), whose field
// events hold the rules; the window adds the leave checks of its pages,
// with the dialogs they open, and what each page shows.
#include "editors/janelas/TFoEditorBem.h"

class EstadoItemImovel;
class QLabel;
class TDBComboLista;
class TDBEdit;
class TDBGrade;
class TDBLookupCombo;
class TDBRadioGroup;
class TFoAbGanho;
class TGradeMeses;

class TFoGanimove : public TFoEditorBem {
    Q_OBJECT
public:
    explicit TFoGanimove(QWidget* lista = nullptr);

    EstadoItemImovel& EstadoImovel() const;

protected:
    void VinculaEntradas() override;
    void ValidaSaida(int pagina) override;
    void PaginaMostrada(int pagina) override;

private:
    // Building the pages.
    QWidget* paginaIdentificacao();
    QWidget* paginaApuracao();
    QWidget* paginaReducao();
    QWidget* paginaPrazo();
    QWidget* paginaCalculo();
    TDBEdit* edit(const QString& campo, const QString& nomeObjeto, TDBEdit::Formato formato);
    QLabel* rotuloValor(const QString& nome);
    QLabel* legenda(const QString& texto, const QString& nomeObjeto);
    QLabel* observacao(const QString& nomeObjeto);
    void ligaEventos();

    // The leave checks of the identification and the computation pages;
    // a refusal aborts silently after its message.
    void validaIdentificacao();
    void validaApuracao();

    // The page preparations.
    void preparaApuracao();
    void preparaReducao();
    void preparaPrazo();
    void preparaCalculo();
    void perguntaAplicacao();
    void mostraPermuta();
    void atualizaGrupos();

    TDBRadioGroup* reforma_ = nullptr;
    TDBComboLista* operacao_ = nullptr;
    TDBLookupCombo* uf_ = nullptr;
    TDBGrade* gradeReforma_ = nullptr;
    TDBGrade* gradeReducao_ = nullptr;
    TGradeMeses* sgPrazo_ = nullptr;
    TGradeMeses* sgPrazoMP252_ = nullptr;
    QWidget* linhasReducaoSimples_ = nullptr;
    QWidget* grupoAplicacao_ = nullptr;
    QWidget* custoTorna_ = nullptr;
    QWidget* custoReforma_ = nullptr;
};

// Creates and shows the editor over the asset list for the item ("NV" for
// a new one); true when it opened. A failure to load frees the window and
// goes on to the caller.
bool AbreEditorImovel(TFoAbGanho* lista, const QString& cpf, const QString& item);
