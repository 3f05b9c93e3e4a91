#pragma once
// The print dialog: the taxpayers, what to print (statements or DARF
// slips, of every item or of chosen items and months) and where (the
// printer, PDF files or the print preview); then the print run with its
// progress and its cancel button. The consolidation window prints its
// page through ImprimeResumo.
#include "print/SelecaoImpressao.h"
#include "shell/IndiceAjuda.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class DestinoImpressao;
class IndicadorCircular;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class TImpressao;

class TFoDialImpr : public QDialog {
    Q_OBJECT
public:
    // Pages of the notebook, in the order they are made.
    enum Pagina { Declaracao, Partes, Itens, Resumo, Recibo, Darf };
    // Where the pages go.
    enum class Saida { Impressora, Pdf, Visualizacao };

    // `cpfAberto`: the taxpayer open in the main window, if any; the dialog
    // then starts on him.
    explicit TFoDialImpr(const QString& cpfAberto = {}, QWidget* pai = nullptr);
    ~TFoDialImpr() override;

    Pagina PaginaAtual() const;
    bool Imprimindo() const { return impressao_ != nullptr; }
    Saida SaidaEscolhida() const;
    // The destination a new dialog starts on: the one of the program's last
    // run, else the printer, or PDF files where no printer is installed.
    static Saida SaidaInicial();
    // Back to no last run (a new program's start).
    static void EsqueceUltimaSaida();

    // The destination of a run; by default the one the user chose (the
    // printer after Qt's print dialog, a folder of PDF files, the
    // preview). Null when the user gave up or there is no printer.
    std::function<std::unique_ptr<DestinoImpressao>()> criaDestino;

    // The consolidation page of the CPF: on the program's printer after
    // Qt's print dialog, as a PDF file in a folder the user chooses, or on
    // the screen; the end of it told to the user.
    static void ImprimeResumo(const QString& cpf, QWidget* pai = nullptr, Saida saida = Saida::Impressora);

public slots:
    void ListContClick();
    void BtOKClick();
    void BtImprimirClick();
    void BtCancelarClick();
    void RbTudoClick();
    void RbpartesClick();
    void RbDarfClick(bool marcado);
    void NoteimprePageChanged();
    void TiTempTimer();
    // Escape and the window's close button act as "&Cancelar".
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montaJanela();
    QWidget* criaPaginaDeclaracao();
    QWidget* criaPaginaPartes();
    QWidget* criaPaginaItens();
    QWidget* criaPaginaResumo();
    QWidget* criaPaginaRecibo();
    QWidget* criaPaginaDarf();

    void FormActivate();
    // Opens (and closes again) every table the dialog reads; false, after
    // telling the user, when one cannot be opened.
    bool AbreTabelas();
    void AtualizaLista();
    void AtualizaListasGanho();
    void mostraPagina(Pagina pagina);
    // OK hidden, "&Imprimir" shown and enabled, or the other way round.
    void mostraImprimir(bool imprimir);
    void mostraCpfSelecionado();
    QStringList cpfsSelecionados() const;
    QString cpfDoEdcpf() const;
    SelecaoImpressao selecao() const;
    std::unique_ptr<DestinoImpressao> destinoEscolhido();
    void imprime();
    void fimprime();

    QStackedWidget* noteimpre_ = nullptr;
    QLabel* laInstrucao_ = nullptr;
    QLabel* lbCpf_ = nullptr;
    QLineEdit* edcpf_ = nullptr;
    QListWidget* listCont_ = nullptr;
    QRadioButton* rbDemonstrativo_ = nullptr;
    QRadioButton* rbDarf_ = nullptr;
    QRadioButton* rbTudo_ = nullptr;
    QRadioButton* rbPartes_ = nullptr;
    QRadioButton* rbImpressora_ = nullptr;
    QRadioButton* rbPdf_ = nullptr;
    QRadioButton* rbVisualizar_ = nullptr;
    QTabWidget* abasItens_ = nullptr;
    QListWidget* listas_[4] = {};  // by kind, 1..3
    QCheckBox* meses_[13] = {};    // 1..12
    QLabel* laPagina_ = nullptr;
    QLabel* figura_ = nullptr;
    IndicadorCircular* gaindica_ = nullptr;
    QPushButton* btOk_ = nullptr;
    QPushButton* btImprimir_ = nullptr;
    QPushButton* btCancelar_ = nullptr;
    QPushButton* btAjuda_ = nullptr;
    QTimer* tiTemp_ = nullptr;

    TImpressao* impressao_ = nullptr;
    QString cpfAberto_;
    bool cancelado_ = false;
    bool ativado_ = false;
    Pagina paginaInicial_ = Partes;
    QPoint posicaoFigura_;
};

// "Imprimir": the print dialog, modal, made and freed here.
void ImprimeDeclaracoes(const QString& cpfAberto, QWidget* pai = nullptr);
