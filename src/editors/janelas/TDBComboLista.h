#pragma once
// A drop-down list bound to a text field whose value is chosen from a list
// (the operation of a statement): typing never invents a value, and the
// choice is written through the field's entry handler at once. A stored
// value that is not in the list is shown as it is until the user chooses
// another.
#include <QComboBox>

class QLabel;
class TTabela;
class VinculoCampo;

class TDBComboLista : public QComboBox {
    Q_OBJECT
public:
    explicit TDBComboLista(const QStringList& itens, QWidget* pai = nullptr);

    void Vincula(TTabela* tabela, const QString& campo);
    void DefineRotulo(QLabel* rotulo);
    VinculoCampo& Vinculo() const { return *vinculo_; }

    // The field's value, or the list item chosen.
    QString Valor() const;
    void Mostra();

Q_SIGNALS:
    void escolhido(const QString& valor);

protected:
    // Printable keys are dropped, but for the four characters the form's
    // key filter always let through.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void escolhe(int indice);

    VinculoCampo* vinculo_;
};
