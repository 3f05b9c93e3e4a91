/*
 * Builds the two-pane dialog shared by export and backup: a multi-select taxpayer list on the
 * left, a SeletorPasta on the right, Gravar, Fechar and Ajuda below. The list is filled on the
 * program's own show through FalhaAoAbrir, so a read failure closes the window after its message.
 * Gravar gathers the selected rows from the top and hands them to PercorreGravacoes, with the
 * subclass's Gravar per CPF and a callback that deselects each row. gravando_ holds the button off
 * during that walk, and the walk's result picks the success or cancelled message.
 */
#include "records/janelas/TFoGravacaoContribuintes.h"

#include "records/PercursoGravacao.h"
#include "records/janelas/FalhaAoAbrir.h"
#include "records/janelas/SeletorPasta.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "store/Contribuintes.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list in characters: CPF, two blanks and a name of up to 60.
constexpr int kLarguraLista = 48;
// Cap on the list's width in characters, so a very long name cannot stretch the window past it.
constexpr int kLarguraMaximaLista = 76;

}  // namespace

TFoGravacaoContribuintes::TFoGravacaoContribuintes(const Textos& textos, QWidget* pai)
    : QDialog(pai), textos_(textos), lista_(new QListWidget(this)), pasta_(new SeletorPasta(textos.usoPasta, this)),
      grava_(new QPushButton(QStringLiteral("&Gravar"), this))
{
    setObjectName(textos.nomeObjeto);
    setWindowTitle(textos.titulo);
    DefineContextoAjuda(this, textos.contextoAjuda);

    auto* esquerda = new QGroupBox(this);
    auto* rotuloLista = new QLabel(textos.rotuloLista, esquerda);
    rotuloLista->setWordWrap(true);
    lista_->setObjectName("LbContribuintes");
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // CPF and name line up in columns.
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setPointSize(lista_->font().pointSize());
    lista_->setFont(fixa);
    const QFontMetrics fm(fixa);
    // The fixed font's 'M' sets the width of every character, so this fits 48 characters across
    // and about 12 rows down.
    lista_->setMinimumSize(fm.horizontalAdvance(QLatin1Char('M')) * kLarguraLista, fm.height() * 12);
    rotuloLista->setBuddy(lista_);
    auto* colunaLista = new QVBoxLayout(esquerda);
    colunaLista->addWidget(rotuloLista);
    colunaLista->addWidget(lista_, 1);

    auto* direita = new QGroupBox(this);
    auto* rotuloPasta = new QLabel(textos.rotuloPasta, direita);
    rotuloPasta->setWordWrap(true);
    // The folder pane is measured in the list's fixed font: at least 28 of its characters.
    pasta_->setMinimumWidth(fm.horizontalAdvance(QLatin1Char('M')) * 28);
    auto* colunaPasta = new QVBoxLayout(direita);
    colunaPasta->addWidget(rotuloPasta);
    colunaPasta->addWidget(pasta_);
    colunaPasta->addStretch(1);

    auto* botoes = new QDialogButtonBox(this);
    grava_->setObjectName("BtGrava");
    grava_->setDefault(true);
    botoes->addButton(grava_, QDialogButtonBox::ActionRole);
    QPushButton* fecha = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    fecha->setObjectName("BtCancela");
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    ajuda->setObjectName("BtAjuda");
    // Copied out so the help lambdas hold only the code, not a reference to the texts.
    const CodigoAjuda contexto = textos.contextoAjuda;
    connect(ajuda, &QPushButton::clicked, this, [contexto] { JanelaAjuda::Mostra(contexto); });
    // Parented to the window, F1 works whichever child has focus.
    new QShortcut(QKeySequence(Qt::Key_F1), this, [contexto] { JanelaAjuda::Mostra(contexto); });
    connect(grava_, &QPushButton::clicked, this, &TFoGravacaoContribuintes::BtCopiaClick);
    connect(fecha, &QPushButton::clicked, this, &TFoGravacaoContribuintes::BtCancelaClick);
    connect(lista_, &QListWidget::itemSelectionChanged, this, &TFoGravacaoContribuintes::LbContribuintesClick);

    auto* quadros = new QHBoxLayout;
    // The list pane gets three parts of the spare width to the folder pane's two.
    quadros->addWidget(esquerda, 3);
    quadros->addWidget(direita, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(quadros, 1);
    layout->addWidget(botoes);
}

int TFoGravacaoContribuintes::Executa()
{
    if (!ContribuintesAcessiveis())
        return QDialog::Rejected;
    return exec();
}

void TFoGravacaoContribuintes::AtualizaLista()
{
    lista_->clear();
    int maisLonga = 0;
    for (const Contribuinte& c : ListaContribuintes()) {
        auto* linha = new QListWidgetItem(TextoDaLinha(c), lista_);
        // The CPF rides in UserRole, so the shown text, formatted or not, never has to be parsed
        // back.
        linha->setData(Qt::UserRole, c.cpf);
        maisLonga = std::max(maisLonga, int(linha->text().size()));
    }
    // Wide enough for the longest name, as far as a screen allows.
    const int caracteres = std::clamp(maisLonga + 2, kLarguraLista, kLarguraMaximaLista);
    // Characters times the 'M' width, plus room for the vertical scroll bar and both frame edges,
    // so text is not hidden when the bar appears.
    lista_->setMinimumWidth(lista_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * caracteres +
                            lista_->verticalScrollBar()->sizeHint().width() + 2 * lista_->frameWidth());
    // A refilled list has no selection, so the button starts off.
    grava_->setEnabled(false);
}

QString TFoGravacaoContribuintes::CpfDaLinha(int linha) const
{
    const QListWidgetItem* item = lista_->item(linha);
    // A row outside the list gives an empty string.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void TFoGravacaoContribuintes::LbContribuintesClick()
{
    // While the walk runs, entries are deselected one by one; the button
    // stays off until it ends.
    grava_->setEnabled(!gravando_ && !lista_->selectedItems().isEmpty());
}

void TFoGravacaoContribuintes::BtCopiaClick()
{
    // Collected in list order, not in the order they were clicked, so files are written from the
    // top.
    QList<QListWidgetItem*> escolhidas;
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->isSelected())
            escolhidas << lista_->item(i);
    // With nothing selected the click does nothing and shows no message.
    if (escolhidas.isEmpty())
        return;
    grava_->setEnabled(false);
    bool completo = false;
    {
        // The rollback puts false back even if the walk throws, so the button can come back on.
        const QScopedValueRollback<bool> gravando(gravando_, true);
        completo = PercorreGravacoes(
            int(escolhidas.size()), [&](int i) { return Gravar(escolhidas[i]->data(Qt::UserRole).toString()); },
            [&](int i) { escolhidas[i]->setSelected(false); });
    }
    if (completo)
        MostraInformacao(textos_.sucesso);
    else
        MostraAviso(textos_.cancelada);
    // Rows still selected after a stop turn the button back on; an empty selection leaves it off.
    LbContribuintesClick();
}

void TFoGravacaoContribuintes::BtCancelaClick() { reject(); }

void TFoGravacaoContribuintes::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Window-system shows, such as restoring a minimized window, do not reread the list.
    if (evento->spontaneous())
        return;
    // A window whose list cannot be read closes after the message.
    if (!FalhaAoAbrir(this, [this] { AtualizaLista(); }))
        lista_->setFocus(Qt::OtherFocusReason);
}

void TFoGravacaoContribuintes::keyPressEvent(QKeyEvent* evento)
{
    // TrataEnter sees each key first; only keys it leaves reach QDialog's handling of Enter and
    // Escape.
    if (!TrataEnter(this, evento))
        QDialog::keyPressEvent(evento);
}
