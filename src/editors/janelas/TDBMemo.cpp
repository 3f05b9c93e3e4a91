/*
 * Binds a plain-text editor to a table field through a VinculoCampo. The link decides whether an
 * entry is pending by comparing the current text with exibido_, the text last put on screen. It
 * writes through escreve, and it redraws on field changes that this memo's own write did not
 * cause. DefineLinhas gives an unbound, read-only memo instead.
 */
#include "editors/janelas/TDBMemo.h"

#include "editors/janelas/VinculoCampo.h"
#include "store/Campo.h"

#include <QKeyEvent>

TDBMemo::TDBMemo(QWidget* pai) : QPlainTextEdit(pai), vinculo_(new VinculoCampo(this))
{
    setTabChangesFocus(true);
    vinculo_->enterSai = false;
    // A pending entry needs an editable, bound memo whose text differs from what was last shown,
    // so every redisplay clears it.
    vinculo_->pendente = [this] { return !isReadOnly() && vinculo_->Campo() && toPlainText() != exibido_; };
    vinculo_->escritaPendente = [this] { return escreve(); };
    connect(vinculo_, &VinculoCampo::campoMudou, this, [this] {
        if (!vinculo_->Escrevendo())
            Mostra();
    });
}

void TDBMemo::Vincula(TTabela* tabela, const QString& campo) { vinculo_->Vincula(tabela, campo); }

void TDBMemo::DefineRotulo(QLabel* rotulo) { vinculo_->DefineRotulo(rotulo); }

void TDBMemo::DefineLinhas(const QStringList& linhas)
{
    setReadOnly(true);
    setPlainText(linhas.join(u'\n'));
    // exibido_ is read back from the widget after setPlainText, so later comparisons use the
    // widget's own form of the text.
    exibido_ = toPlainText();
}

QStringList TDBMemo::Linhas() const { return toPlainText().split(u'\n'); }

void TDBMemo::Mostra()
{
    if (!vinculo_->Campo())
        return;
    setPlainText(vinculo_->TextoExibicao());
    exibido_ = toPlainText();
}

bool TDBMemo::escreve()
{
    const QString digitado = toPlainText();
    // On acceptance the field is shown again, so exibido_ matches the stored form. A refusal
    // leaves the typed text on screen and still pending.
    const bool aceito = vinculo_->Escreve([&digitado](TCampo& campo) { campo.defineTextoEntrada(digitado); });
    if (aceito)
        Mostra();
    return aceito;
}

void TDBMemo::keyPressEvent(QKeyEvent* evento)
{
    // A read-only memo has no use for Enter: the form moves on.
    if (isReadOnly() && (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)) {
        evento->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}
