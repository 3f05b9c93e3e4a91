#pragma once
// The average-cost spreadsheet window of one kind of share or quota of a
// participation: the movements of 2010 typed in a grid whose cells open by
// the row's history, the balances worked out after every row, "Transportar"
// giving the unit cost of the last alienation back to the participation's
// cost row, the printed spreadsheet (printer, PDF file or preview) and the
// calculator. The rows stay stored for the next opening, also when the
// window is cancelled.
#include "print/GravacaoPdf.h"

#include <QDialog>

class PlanilhaCustoMedio;
class QLabel;
class QPushButton;
class TGCGrid;

// The old forms' "TForm2".
class TFoPlanilhaCustoMedio : public QDialog {
    Q_OBJECT
public:
    enum class Saida { Impressora, Pdf, Visualizacao };

    TFoPlanilhaCustoMedio(const QString& cpf, const QString& nrItem, int especie, const QString& sociedade,
                          QWidget* pai = nullptr);
    ~TFoPlanilhaCustoMedio() override;

    // Opens the rows; false when the table could not be opened (the user
    // was told).
    bool Abre();

    PlanilhaCustoMedio& Planilha() const { return *planilha_; }
    TGCGrid* DBGrPlanilha() const { return grade_; }
    QPushButton* BitBtnTransportar() const { return transportar_; }
    QPushButton* BitBtnCancelar() const { return cancelar_; }
    QPushButton* BitBtnPrinter() const { return imprimir_; }
    QPushButton* SbCalculadora() const { return calculadora_; }

    // The unit cost given back by "Transportar" (the window closed with OK).
    double CustoMedio() const { return custo_; }

    // The printed spreadsheet of the rows as they are now.
    DesenhoImpressao Impressao() const;
    // Prints to the printer, a PDF file in a folder the user picks, or the
    // preview; "     Impressão concluída!     " once on paper or in the file.
    void Imprime(Saida saida);

public Q_SLOTS:
    void BitBtnTransportarClick();
    void BitBtnCancelarClick();
    void SbCalculadoraClick();
    // Closes with `resultado` once the row being typed is written.
    void done(int resultado) override;
    void reject() override { BitBtnCancelarClick(); }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaJanela();
    void posiciona();
    // The columns share the grid's width in the proportions of their design.
    void ajustaColunas();
    // The least a column takes: its designed characters, and for the
    // history its longest name.
    int larguraMinima(int coluna) const;
    // The row being edited is written when a cell is left.
    void gravaLinha();

    PlanilhaCustoMedio* planilha_;
    TGCGrid* grade_ = nullptr;
    QLabel* historicos_ = nullptr;
    QPushButton* transportar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* calculadora_ = nullptr;
    double custo_ = -1;
    bool posicionada_ = false;
};

// Opens the spreadsheet of the kind over `pai` and waits for it: the unit
// cost "Transportar" gave back, or −1 when the window was cancelled or
// could not open.
double AbrePlanilhaCustoMedio(const QString& cpf, const QString& nrItem, int especie, const QString& sociedade,
                              QWidget* pai = nullptr);

// Offered on entering the unit cost of a cost row: asks whether to work
// the cost out in the spreadsheet and, on "Sim", opens it. The unit cost
// given back, or −1 when there is nothing to carry.
double ObtemCustoMedio(const QString& cpf, const QString& nrItem, int especie, const QString& sociedade,
                       QWidget* pai = nullptr);
