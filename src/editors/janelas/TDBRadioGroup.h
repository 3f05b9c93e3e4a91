#pragma once
// A group of radio buttons bound to a one-letter field: each button stands
// for a value ("SIM" = "S", "NÃO" = "N"; "Sim, integralmente" = "S", "Sim,
// parcialmente" = "P", "Não" = "N"). A click writes the value through the
// field's entry handler at once; a refusal puts the buttons back on the
// stored value. An empty field checks no button.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QLabel;
class QRadioButton;
class TTabela;
class VinculoCampo;

class TDBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // `pergunta` is shown above the buttons (word-wrapped) and is the
    // group's accessible name; `colunas` buttons per line.
    TDBRadioGroup(const QString& pergunta, const QStringList& itens, const QStringList& valores, QWidget* pai = nullptr,
                  int colunas = 2);

    // The two groups the editors and dialogs use most.
    static QStringList ItensSimNao() { return {QStringLiteral("SIM"), QStringLiteral("NÃO")}; }
    static QStringList ValoresSimNao() { return {QStringLiteral("S"), QStringLiteral("N")}; }

    void Vincula(TTabela* tabela, const QString& campo);
    VinculoCampo& Vinculo() const { return *vinculo_; }

    // The value of the checked button, empty when none is.
    QString Valor() const;
    QRadioButton* Botao(int indice) const;
    QLabel* RotuloPergunta() const { return pergunta_; }
    void DefinePergunta(const QString& pergunta);

    // The buttons as the field stands.
    void Mostra();

Q_SIGNALS:
    // The user's choice was written into the field.
    void escolhido(const QString& valor);

private:
    void clicado(int indice);

    QLabel* pergunta_;
    QButtonGroup* grupo_;
    QStringList valores_;
    VinculoCampo* vinculo_;
};
