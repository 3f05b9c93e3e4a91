#pragma once
// The window of an interactive verification run: the list grows while the
// checks run (the user can stop them), then the user closes it or prints
// the report.
#include "print/janelas/DestinosImpressao.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class TPendencias;

class TFoPendenc : public QDialog {
    Q_OBJECT
public:
    TFoPendenc(TPendencias& pendencias, QWidget* pai = nullptr);

    // Shows the window modally for the run, over `dono`; its showing runs
    // the checks.
    static void Mostra(TPendencias& pendencias, QWidget* dono = nullptr);

    // Where "&Imprimir" sends the report: the default printer unless a test
    // or a later choice of the user says otherwise.
    std::function<SituacaoImpressao(const QString& titulo, const DesenhoImpressao& desenho)> destinoImpressao =
        ImprimeNaImpressoraPadrao;

    bool Executando() const { return executando_; }

public slots:
    void BtOkClick();
    void BtCancelarClick();
    void BtImprimirClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void montaJanela();
    void acrescenta(const QString& linha);
    void posiciona();
    void executa();
    void mostraTotais(int erros, int avisos);

    TPendencias& pendencias_;
    QListWidget* lista_ = nullptr;
    QWidget* totais_ = nullptr;
    QLabel* totalErros_ = nullptr;
    QLabel* totalAvisos_ = nullptr;
    QLabel* interrompida_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    bool executada_ = false;
    bool executando_ = false;
};

// Makes interactive runs (from the main window and from the export) show
// this window over `dono` (the main window).
void InstalaJanelaPendencias(QWidget* dono = nullptr);
