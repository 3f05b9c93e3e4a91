#pragma once
// What the two breakdowns of the acquisition cost share: the explanation on
// the left, the grid of the item's rows on the right (Enter moves on like
// Tab; rows are added, typed and deleted there), the running total below
// it, the calculator button, "&OK", "&Cancelar" and "&Ajuda".
#include "editors/janelas/TFoDialogoEditor.h"

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class TDBGrade;
class TDBMemo;
class TTabela;
struct ColunaGrade;

class TFoDesdobramento : public TFoDialogoEditor {
    Q_OBJECT
public:
    TDBGrade& Grade() const { return *grade_; }
    TDBMemo& Memo() const { return *memo_; }
    QLabel* LaTotDesdobramento() const { return total_; }
    QPushButton* BtOk() const { return ok_; }
    QPushButton* BtCancelar() const { return cancelar_; }
    QPushButton* SbCalculadora() const { return calculadora_; }

    // Reads the total of VR_PARCELA again.
    void AtualizaTotal();

    // Opens the calculator; the button is shown only when there is one.
    inline static std::function<void()> abreCalculadora;

public Q_SLOTS:
    virtual void BtOkClick() = 0;

protected:
    TFoDesdobramento(const QString& titulo, CodigoAjuda contextoAjuda, TTabela& tabela, const QStringList& linhas,
                     const QList<ColunaGrade>& colunas, QWidget* pai);
    TTabela& Tabela() const { return tabela_; }
    // Below the explanation.
    QVBoxLayout& Esquerda() const { return *esquerda_; }
    // The row being typed is posted: a row without a year is dropped or
    // kept by the table's own rule. False when it stays being typed.
    bool GravaLinha();

private:
    void ajustaColunas();

    TTabela& tabela_;
    TDBMemo* memo_;
    TDBGrade* grade_;
    QLabel* total_;
    QVBoxLayout* esquerda_;
    QPushButton* ok_;
    QPushButton* cancelar_;
    QPushButton* calculadora_;
    bool totalAgendado_ = false;
    bool somando_ = false;
};
