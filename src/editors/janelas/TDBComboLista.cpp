/*
 * Binds the combo to a field through VinculoCampo: a user choice arrives by activated, goes to
 * escolhe, is written by vinculo_->Escolhe, and Mostra then shows the field's value again. Changes
 * to the field made elsewhere also call Mostra, unless they come from this combo's own write. A
 * stored value missing from the list leaves no item selected and is shown as the placeholder text,
 * which Valor then returns.
 */
#include "editors/janelas/TDBComboLista.h"

#include "editors/janelas/VinculoCampo.h"

#include <QKeyEvent>

TDBComboLista::TDBComboLista(const QStringList& itens, QWidget* pai) : QComboBox(pai), vinculo_(new VinculoCampo(this))
{
    setEditable(false);
    addItems(itens);
    setCurrentIndex(-1);
    // Every choice is written at once: nothing stays pending in the list.
    vinculo_->pendente = [] { return false; };
    connect(this, &QComboBox::activated, this, &TDBComboLista::escolhe);
    // During this combo's own write the redisplay is skipped; escolhe calls Mostra once the write
    // is over.
    connect(vinculo_, &VinculoCampo::campoMudou, this, [this] {
        if (!vinculo_->Escrevendo())
            Mostra();
    });
}

void TDBComboLista::Vincula(TTabela* tabela, const QString& campo) { vinculo_->Vincula(tabela, campo); }

void TDBComboLista::DefineRotulo(QLabel* rotulo) { vinculo_->DefineRotulo(rotulo); }

QString TDBComboLista::Valor() const { return currentIndex() >= 0 ? currentText() : placeholderText(); }

void TDBComboLista::Mostra()
{
    const QString valor = vinculo_->TextoExibicao();
    const int i = findText(valor);
    // Signals are blocked so that showing the field's value does not look like a change made by
    // the user.
    const QSignalBlocker bloqueio(this);
    setCurrentIndex(i);
    // When the value is not in the list, findText gives -1: no item is selected and the stored
    // text is shown as the placeholder instead.
    setPlaceholderText(i < 0 ? valor : QString());
}

void TDBComboLista::escolhe(int indice)
{
    const QString valor = itemText(indice);
    const bool aceito = vinculo_->Escolhe(valor);
    // Mostra runs whether or not the choice was accepted, so a refused choice falls back to the
    // value the field holds.
    Mostra();
    if (aceito)
        Q_EMIT escolhido(valor);
}

void TDBComboLista::keyPressEvent(QKeyEvent* evento)
{
    const QString texto = evento->text();
    // Other printable keys are swallowed, so typing cannot pick or invent an item; keys with no
    // printable text, such as arrows, reach QComboBox.
    if (!texto.isEmpty() && texto.at(0).isPrint() && !QStringLiteral("%&'(").contains(texto.at(0))) {
        evento->accept();
        return;
    }
    QComboBox::keyPressEvent(evento);
}
