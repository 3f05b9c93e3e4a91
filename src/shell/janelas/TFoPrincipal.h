#pragma once
// The program's frame: menu, tool bar and, while no taxpayer is open, an
// empty maximised client area. With a taxpayer open the window shrinks to
// its menu and tool bar and the item windows work below it.
#include "shell/IndiceAjuda.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QToolBar;
class TratadorOcioso;

class TFoPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TFoPrincipal(QWidget* pai = nullptr);
    ~TFoPrincipal() override;

    // Enables the commands that need an open taxpayer and shows
    // "&Preenchimento" when `contribuinteAberto`.
    void HabilitaComandos(bool contribuinteAberto);
    // Enables the commands that need at least one registered taxpayer.
    void AtualizaListaContribuintes();
    // Shows the window maximised, as it is while no taxpayer is open.
    void Exibe();
    // Switches between the two states: commands and size.
    void MostraContribuinteAberto(bool aberto);
    bool ContribuinteAberto() const { return contribuinteAberto_; }

    // Help context of the last focused field (see TratadorOcioso).
    CodigoAjuda ContextoAtual() const;
    // Context opened by a help command with the given tag: 1, 2 and 4 name
    // their pages; any other asks for the current field's help.
    CodigoAjuda ContextoDoComandoAjuda(int tag) const;

    // The window's menu item or tool bar button with that object name.
    QAction* Comando(const QString& nome) const;

public slots:
    void NovaDeclaracaoClick();
    void AbrirDeclaracaoClick();
    void FecharDeclaracaoClick();
    // What "&Fechar" does; false when the taxpayer stays open (an editor
    // kept open by the user's answer).
    bool FechaDeclaracao();
    void ExcluirDeclaracaoClick();
    void MiConfigurarImprClick();
    void ImprimirDeclaracaoClick();
    void MiSairClick();
    void MiBemImovelClick();
    void MiVerificarPendenciasClick();
    void GravarCopiaClick();
    void MiRestaurarClick();
    void ExportarparaTALU2000Click();
    void CalculadoraClick();
    void MiAjudaCampoClick();
    void MiSobreClick();
    void SBConsolidClick();
    void TrazParaFrente();

signals:
    // The item windows follow the main window's state.
    void estadoJanelaMudou(Qt::WindowStates estado);

protected:
    // Whether CONTRIBU has rows (the registry's answer).
    virtual bool ExisteContribuinte() const;
    // Whether the calculator window is open.
    bool CalculadoraAberta() const;

    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaMenu();
    void criaBarraDeFerramentas();
    void habilita(const QStringList& nomes, bool habilitado);
    void ajustaLimites();

    QToolBar* barra_ = nullptr;
    QMenu* menuPreenchimento_ = nullptr;
    TratadorOcioso* ocioso_ = nullptr;
    bool contribuinteAberto_ = false;
    bool introducaoMostrada_ = false;
    bool fechandoJanela_ = false;
};

// The main window while it exists, else null.
TFoPrincipal* FoPrincipal();

inline constexpr const char* kTituloPrograma = "Imposto de Renda - Zelt 2010 - Versão 1.0";

// Caption of the main window for a taxpayer (none when `cpf` is empty).
QString TituloPrincipal(const QString& cpf, const QString& nome);
// Sets that caption on the main window.
void AtualizaTitulo(const QString& cpf, const QString& nome);
