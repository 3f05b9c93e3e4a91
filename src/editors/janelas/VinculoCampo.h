#pragma once
// The binding of one input to one field of a table object: the text the
// field shows (its display handler), the writing of what was typed (its
// entry handler, with the table put in editing state when needed), and
// the input's behaviour around a refusal. The inputs (TDBEdit, TDBMemo,
// TDBRadioGroup, the combos) hold one and tell it how to read and write
// their own widget.
#include "editors/janelas/EntradaVinculada.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include "store/Tabela.h"
#include <functional>

class QLabel;
class QWidget;
class TCampo;

class VinculoCampo : public QObject, public EntradaVinculada {
    Q_OBJECT
public:
    // `controle` is the input; the binding watches its focus and keys.
    explicit VinculoCampo(QWidget* controle);

    void Vincula(TTabela* tabela, const QString& campo);
    TTabela* Tabela() const { return tabela_; }
    QString NomeCampo() const { return campo_; }
    // Null when unbound, when the table has no such field.
    TCampo* Campo() const;

    // The field's display text; empty without a current row.
    QString TextoExibicao() const;

    // Writes through `escrita` on the field. An edit started here is
    // cancelled again when the write is refused (a silent abort, or a
    // failure, whose text is shown), so nothing is left to post.
    bool Escreve(const std::function<void(TCampo&)>& escrita);
    // A value chosen from a list or a group, written at once through the
    // field's entry handler; a refusal gives the focus back to the input.
    bool Escolhe(const QString& valor);

    // Inside Escreve: the table's signals come from this input's own write,
    // which the input shows itself once it knows the outcome.
    bool Escrevendo() const { return escrevendo_; }

    // What the input holds that the field does not, and how to write it.
    std::function<bool()> pendente;
    std::function<bool()> escritaPendente;
    // Enter leaves the input (it writes the text first); a memo keeps it.
    bool enterSai = true;

    bool EntradaPendente() const override;
    bool ConfirmaEntrada() override;

    // The input's accessible name becomes the label's text (without its
    // "&"), and the label becomes the input's buddy.
    void DefineRotulo(QLabel* rotulo);

    // Gives the focus back to the input, now and again once the event loop
    // is idle (a message box may have taken it meanwhile).
    void DevolveFoco();

Q_SIGNALS:
    // The field's value, its row or its table changed: the input shows it again.
    void campoMudou();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void conecta();

    QWidget* controle_;
    QPointer<TTabela> tabela_;
    QString campo_;
    bool confirmando_ = false;
    bool escrevendo_ = false;
};

// "&Nome" → "Nome".
QString TextoSemAtalho(const QString& texto);
