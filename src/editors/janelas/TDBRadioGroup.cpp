/*
 * Builds one radio button per item, with the button's id in the group equal to its index in
 * valores_. Mostra maps the field's display text to that index to check a button. A click maps the
 * id back to a value and writes it with Escolhe, then redraws from the field, whatever the
 * outcome. The signal escolhido is emitted only when the write was accepted.
 */
#include "editors/janelas/TDBRadioGroup.h"

#include "editors/janelas/VinculoCampo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TDBRadioGroup::TDBRadioGroup(const QString& pergunta, const QStringList& itens, const QStringList& valores,
                             QWidget* pai, int colunas)
    : QGroupBox(pai), pergunta_(new QLabel(this)), grupo_(new QButtonGroup(this)), valores_(valores),
      vinculo_(new VinculoCampo(this))
{
    pergunta_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pergunta_);
    auto* botoes = new QGridLayout;
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], this);
        grupo_->addButton(b, i);
        // With colunas 2, button 3 goes to row 1, column 1. The max keeps a colunas of 0 or less
        // from dividing by zero; it then lays the buttons out one per line.
        botoes->addWidget(b, i / std::max(colunas, 1), i % std::max(colunas, 1));
    }
    // Stretching the column after the last one keeps the buttons packed to the left.
    botoes->setColumnStretch(std::max(colunas, 1), 1);
    layout->addLayout(botoes);
    DefinePergunta(pergunta);

    // Every choice is written at once: nothing stays pending in the group.
    vinculo_->pendente = [] { return false; };
    connect(grupo_, &QButtonGroup::idClicked, this, &TDBRadioGroup::clicado);
    connect(vinculo_, &VinculoCampo::campoMudou, this, [this] {
        if (!vinculo_->Escrevendo())
            Mostra();
    });
}

void TDBRadioGroup::DefinePergunta(const QString& pergunta)
{
    pergunta_->setText(pergunta);
    pergunta_->setVisible(!pergunta.isEmpty());
    setAccessibleName(TextoSemAtalho(pergunta));
    for (QAbstractButton* b : grupo_->buttons())
        b->setAccessibleDescription(TextoSemAtalho(pergunta));
}

void TDBRadioGroup::Vincula(TTabela* tabela, const QString& campo) { vinculo_->Vincula(tabela, campo); }

QString TDBRadioGroup::Valor() const
{
    const int i = grupo_->checkedId();
    // value() yields an empty text for an id with no matching value, for example when there are
    // more items than values.
    return i >= 0 ? valores_.value(i) : QString();
}

QRadioButton* TDBRadioGroup::Botao(int indice) const { return qobject_cast<QRadioButton*>(grupo_->button(indice)); }

void TDBRadioGroup::Mostra()
{
    // An empty or unknown field value gives -1, so no button matches and all of them end up
    // unchecked.
    const int i = valores_.indexOf(vinculo_->TextoExibicao());
    // An exclusive group cannot uncheck its last button.
    grupo_->setExclusive(false);
    for (QAbstractButton* b : grupo_->buttons())
        b->setChecked(grupo_->id(b) == i);
    grupo_->setExclusive(true);
}

void TDBRadioGroup::clicado(int indice)
{
    const QString valor = valores_.value(indice);
    const bool aceito = vinculo_->Escolhe(valor);
    // The redraw comes first and always happens: after a refusal it returns the buttons to the
    // stored value.
    Mostra();
    if (aceito)
        Q_EMIT escolhido(valor);
}
