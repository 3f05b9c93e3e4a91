#pragma once
// The selection dialog: the registered taxpayers in name order; OK or a
// double click on a row picks that taxpayer.
#include <QDialog>

class QPushButton;
class QTableWidget;

class TFoDialOpen : public QDialog {
    Q_OBJECT
public:
    explicit TFoDialOpen(QWidget* pai = nullptr);

    // Reads CONTRIBU again and shows its first row.
    void CarregaContribuintes();
    // The CPF of the current row, empty when there is none.
    QString CpfSelecionado() const;

    QTableWidget* Grade() const { return grade_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QTableWidget* grade_;
    QPushButton* btOk_;
};
