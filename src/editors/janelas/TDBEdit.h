#pragma once
// A line edit bound to a table field: it shows the field's display text
// and writes what was typed through the field's entry handler when the
// user leaves it. Dates, CPF/CNPJ and postal codes are typed into edit
// masks; amounts are right-aligned and can take a dropped value.
#include "editors/janelas/RecebeValor.h"

#include <QLineEdit>

class QLabel;
class TTabela;
class VinculoCampo;

class TDBEdit : public QLineEdit, public RecebeValor {
    Q_OBJECT
public:
    enum class Formato {
        Texto,
        Data,     // dd/mm/yyyy mask
        CpfCnpj,  // shown with punctuation, typed with at most 14 characters
        Cep,      // 99999-999 mask
        Valor,    // money: right-aligned
    };

    explicit TDBEdit(QWidget* pai = nullptr, Formato formato = Formato::Texto);

    void Vincula(TTabela* tabela, const QString& campo);
    void DefineRotulo(QLabel* rotulo);
    Formato ObtemFormato() const { return formato_; }
    // At most `maximo` characters typed (0: the field's size decides).
    void DefineMaximoDigitado(int maximo) { maximoDigitado_ = maximo; }

    VinculoCampo& Vinculo() const { return *vinculo_; }

    // The field's text again, dropping anything typed.
    void Mostra();

    bool AceitaValor(const QPoint& ponto = {}) const override;
    bool SoltaValor(const QPoint& ponto, const QString& texto) override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void campoMudou();
    bool escreve();
    bool pendente() const;

    Formato formato_;
    VinculoCampo* vinculo_;
    QString exibido_;
    int maximoDigitado_ = 0;
};
