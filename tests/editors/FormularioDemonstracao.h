#pragma once
// A small statement form built only from the editor framework, over a
// real-estate item loaded into its state: the inputs bound to its fields
// with the shared field handlers wired as the editors wire them, the page
// navigation with its menu, a read-only list, the enabled-cell grid of the
// yearly cost breakdown and the month grid. The widget tests drive it and
// the screenshot shows it.
#include <QMap>
#include <QWidget>

#include <functional>

class EstadoItemImovel;
class QLabel;
class QMenuBar;
class TDBComboLista;
class TDBEdit;
class TDBGrade;
class TDBLookupCombo;
class TDBMemo;
class TDBRadioGroup;
class TGCGrid;
class TGradeMeses;
class TNavegacaoFichas;

class FormularioDemonstracao : public QWidget {
    Q_OBJECT
public:
    explicit FormularioDemonstracao(QWidget* pai = nullptr);
    ~FormularioDemonstracao() override;

    // Loads the item and binds every input to it.
    void Carrega(const QString& cpf, const QString& item);

    EstadoItemImovel& Estado() const { return *estado_; }
    TNavegacaoFichas& Navegacao() const { return *navegacao_; }
    QMenuBar& Menu() const { return *menu_; }

    TDBEdit* Edit(const QString& campo) const { return edits_.value(campo); }
    TDBRadioGroup* Prazo() const { return prazo_; }
    TDBComboLista* Natureza() const { return natureza_; }
    TDBLookupCombo* Uf() const { return uf_; }
    TDBMemo* Observacao() const { return memo_; }
    TDBGrade* Reforma() const { return reforma_; }
    TGCGrid* Reducao() const { return reducao_; }
    TGradeMeses* Meses() const { return meses_; }

    // How many times each page was shown after a change.
    QMap<int, int> paginasMostradas;
    // Runs when the identification page is left; what it throws keeps the
    // user on the page.
    std::function<void()> saidaDaIdentificacao;

protected:
    // Enter moves to the next control, as in every form of the editors.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QWidget* paginaIdentificacao();
    QWidget* paginaApuracao();
    QWidget* paginaReducao();
    QWidget* paginaPrazo();
    QWidget* paginaCalculo();
    TDBEdit* edit(const QString& campo, int formato);
    QLabel* rotuloValor(const QString& nome);
    void ligaEventos();
    void mostraRotulos();

    EstadoItemImovel* estado_;
    QMenuBar* menu_;
    TNavegacaoFichas* navegacao_;
    QMap<QString, TDBEdit*> edits_;
    QMap<QString, QLabel*> rotulos_;
    TDBRadioGroup* prazo_ = nullptr;
    TDBRadioGroup* reforma_s_ = nullptr;
    TDBComboLista* natureza_ = nullptr;
    TDBLookupCombo* uf_ = nullptr;
    TDBMemo* memo_ = nullptr;
    TDBGrade* reforma_ = nullptr;
    TGCGrid* reducao_ = nullptr;
    TGradeMeses* meses_ = nullptr;
    QLabel* lbItem_ = nullptr;
    QLabel* laDescricao_ = nullptr;
};
