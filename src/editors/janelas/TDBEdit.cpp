/*
 * Binds the line edit to a field through VinculoCampo: it asks pendente whether the text differs
 * from what was last shown, and calls escreve through escritaPendente to write it. escreve hands
 * the text to the field's defineTextoEntrada inside vinculo_->Escreve and redisplays only when the
 * field accepts it. A refused text therefore stays in the edit. exibido_ holds the text as last
 * shown, the baseline for pendente. The format is fixed at construction and sets the mask, the
 * alignment or the typing limit.
 */
#include "editors/janelas/TDBEdit.h"

#include "editors/janelas/VinculoCampo.h"
#include "store/Campo.h"

#include <QKeyEvent>

TDBEdit::TDBEdit(QWidget* pai, Formato formato) : QLineEdit(pai), formato_(formato), vinculo_(new VinculoCampo(this))
{
    switch (formato) {
    // Input masks with a space as the blank character.
    case Formato::Data: setInputMask(QStringLiteral("99/99/9999; ")); break;
    case Formato::Cep: setInputMask(QStringLiteral("99999-999; ")); break;
    case Formato::CpfCnpj: maximoDigitado_ = 14; break;
    case Formato::Valor: setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    case Formato::Texto: break;
    }
    vinculo_->pendente = [this] { return pendente(); };
    vinculo_->escritaPendente = [this] { return escreve(); };
    connect(vinculo_, &VinculoCampo::campoMudou, this, &TDBEdit::campoMudou);
}

void TDBEdit::Vincula(TTabela* tabela, const QString& campo) { vinculo_->Vincula(tabela, campo); }

void TDBEdit::DefineRotulo(QLabel* rotulo) { vinculo_->DefineRotulo(rotulo); }

void TDBEdit::Mostra()
{
    setText(vinculo_->TextoExibicao());
    // exibido_ is read back from text() after setText, so pendente compares against the text as
    // the widget holds it, mask included.
    exibido_ = text();
    setCursorPosition(0);
}

void TDBEdit::campoMudou()
{
    if (!vinculo_->Escrevendo())
        Mostra();
}

// A read-only edit never reports pending input.
bool TDBEdit::pendente() const { return !isReadOnly() && text() != exibido_; }

bool TDBEdit::escreve()
{
    const QString digitado = text();
    const bool aceito = vinculo_->Escreve([&digitado](TCampo& campo) { campo.defineTextoEntrada(digitado); });
    if (aceito)
        Mostra();
    return aceito;
}

void TDBEdit::keyPressEvent(QKeyEvent* evento)
{
    const QString texto = evento->text();
    const bool caractere = !texto.isEmpty() && texto.at(0).isPrint();
    // The limit counts what is typed: a formatted CNPJ shows more.
    if (caractere && maximoDigitado_ > 0 && text().size() >= maximoDigitado_ && !hasSelectedText()) {
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

bool TDBEdit::AceitaValor(const QPoint&) const { return isEnabled() && !isReadOnly(); }

bool TDBEdit::SoltaValor(const QPoint& ponto, const QString& texto)
{
    if (!AceitaValor(ponto))
        return false;
    // The dropped text is written at once; if the field refuses it, Mostra puts the field's text
    // back, so the edit is left as it was.
    setText(texto);
    if (escreve())
        return true;
    Mostra();
    return false;
}
