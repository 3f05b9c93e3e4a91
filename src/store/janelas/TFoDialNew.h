#pragma once
// The new-taxpayer dialog: a CPF typed with its punctuation shown and kept
// as eleven digits, and a name, both checked when the user leaves their
// box and again by OK, which stores the row.
#include <QDialog>

class QLineEdit;
class QPushButton;
class TTabela;

class TFoDialNew : public QDialog {
    Q_OBJECT
public:
    explicit TFoDialNew(QWidget* pai = nullptr);

    // Opens CONTRIBU of the data directory; a failure shows message 95 and aborts.
    void AbreContribu();

    // The eleven digits typed so far.
    QString Cpf() const;
    // The CPF stored by OK, empty before.
    QString CpfGravado() const { return cpfGravado_; }

    QLineEdit* EdCpf() const { return edCpf_; }
    QLineEdit* EdNome() const { return edNome_; }

public slots:
    void BtOkClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void focoMudou(QWidget* antes, QWidget* agora);
    bool cpfAceito();
    bool nomeAceito();
    void devolveFoco(QWidget* campo);

    QLineEdit* edCpf_;
    QLineEdit* edNome_;
    QPushButton* btOk_;
    TTabela* tabela_;
    QString cpfGravado_;
    bool verificando_ = false;
};
