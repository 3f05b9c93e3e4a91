#pragma once
// The question asked for each taxpayer about to be deleted: this one, all
// the selected ones, not this one, or stop.
#include <QDialog>

class QPushButton;

class TFoConfExcl : public QDialog {
    Q_OBJECT
public:
    // The answers, as the dialog's result. Esc and the close box answer
    // Cancelar: nothing more is deleted.
    enum Resposta { Sim = 1, Todos = 2, Nao = 3, Cancelar = 4 };

    // `cpf` as shown (formatted); "&Todos" only with `varios`.
    TFoConfExcl(const QString& nome, const QString& cpf, bool varios, QWidget* pai = nullptr);

    // Asks and returns the answer.
    static Resposta Pergunta(const QString& nome, const QString& cpf, bool varios, QWidget* pai);

    QPushButton* Botao(Resposta resposta) const;

protected:
    void reject() override;
};
