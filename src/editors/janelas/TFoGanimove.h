#pragma once
// The real-estate statement editor: one alienated property of the open
// taxpayer on five pages under four tabs (identification, computation of
// the gain, reductions, and the tax of an instalment or a cash sale). The
// widgets are views over the item state (EstadoItemImovel), whose field
// events hold the rules; the window adds the leave checks of its pages,
// the questions it asks on the way, what it saves when it loses the focus
// and the checks of closing.
#include <QMap>
#include <QPointer>
#include <QWidget>

class EstadoItemImovel;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class TDBComboLista;
class TDBEdit;
class TDBGrade;
class TDBLookupCombo;
class TDBRadioGroup;
class TFoAbGanho;
class TGradeMeses;
class TNavegacaoFichas;

class TFoGanimove : public QWidget {
    Q_OBJECT
public:
    explicit TFoGanimove(TFoAbGanho* lista = nullptr);
    ~TFoGanimove() override;

    // Loads the item ("NV" inserts a new one) and shows it on page 0.
    void CarregaItem(const QString& cpf, const QString& item);
    void DescarregaItem();

    // The leave checks of the identification and the computation pages;
    // a refusal aborts silently after its message.
    void ValidaIdentificacao();
    void ValidaApuracao();

    // What the window saves when it loses the focus: the pending input,
    // the rows, the visible month grid and the item's results.
    void AoDesativar();

    EstadoItemImovel& Estado() const { return *estado_; }
    TNavegacaoFichas& Navegacao() const { return *navegacao_; }
    // An input bound to a table field, by the field's name.
    TDBEdit* Edit(const QString& campo) const { return edits_.value(campo); }
    // A result label or a caption, by its object name.
    QLabel* Rotulo(const QString& nome) const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // Building the pages.
    QWidget* paginaIdentificacao();
    QWidget* paginaApuracao();
    QWidget* paginaReducao();
    QWidget* paginaPrazo();
    QWidget* paginaCalculo();
    TDBEdit* edit(const QString& campo, const QString& nomeObjeto, int formato);
    QLabel* rotuloValor(const QString& nome);
    QLabel* legenda(const QString& texto, const QString& nomeObjeto);
    QLabel* observacao(const QString& nomeObjeto);

    // Loading and the page preparations.
    void vincula();
    void paginaMudou(int pagina);
    void preparaApuracao();
    void preparaReducao();
    void preparaPrazo();
    void preparaCalculo();
    void perguntaAplicacao();
    void mostraRotulos();
    void mostraPermuta();
    void atualizaGrupos();
    // Closing: false when the user stays in the editor.
    bool confereFechamento();

    EstadoItemImovel* estado_;
    QPointer<TFoAbGanho> lista_;
    QMenuBar* menu_;
    TNavegacaoFichas* navegacao_;
    QLineEdit* edAux_;
    QMap<QString, TDBEdit*> edits_;
    QMap<QString, QLabel*> rotulos_;
    TDBRadioGroup* prazo_ = nullptr;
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
    bool desativacaoAgendada_ = false;
};

// Creates and shows the editor over the asset list for the item ("NV" for
// a new one); true when it opened. A failure to load frees the window and
// goes on to the caller.
bool AbreEditorImovel(TFoAbGanho* lista, const QString& cpf, const QString& item);
