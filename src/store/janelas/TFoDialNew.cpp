/*
 * Collects a new taxpayer's CPF and name in a dialog bound to the CONTRIBU table, which
 * AbreContribu must open before OK can store. Each box is checked when the user moves from it to
 * the other box or to OK, through the application-wide focusChanged signal. OK checks both again
 * and appends the row. verificando_ is shared by focoMudou and BtOkClick. It blocks nested checks
 * while a message box or devolveFoco moves the focus.
 */
#include "store/janelas/TFoDialNew.h"

#include "shell/Mensagens.h"
#include "shell/Utilitarios.h"
#include "shell/janelas/comum/BotoesDialogo.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "store/AcessoTabelas.h"
#include "store/Contribuintes.h"
#include "store/Tabela.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

TFoDialNew::TFoDialNew(QWidget* pai)
    : QDialog(pai), edCpf_(new QLineEdit(this)), edNome_(new QLineEdit(this)),
      tabela_(new TTabela(QStringLiteral("TbContribu"), this))
{
    setObjectName("FoDialNew");
    setWindowTitle(QStringLiteral("Novo Contribuinte"));

    edCpf_->setObjectName("EdCpf");
    // The mask shows the punctuation and uses '_' for unfilled digits. Cpf removes both.
    edCpf_->setInputMask(QStringLiteral("999.999.999-99;_"));
    edNome_->setObjectName("EdNome");
    edNome_->setMaxLength(60);
    const QFontMetrics fm(edNome_->font());
    edCpf_->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("000.000.000-000")) + 16);
    edNome_->setMinimumWidth(fm.averageCharWidth() * 48);

    auto* campos = new QFormLayout;
    campos->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto* laCpf = new QLabel(QStringLiteral("&CPF:"), this);
    laCpf->setBuddy(edCpf_);
    auto* laNome = new QLabel(QStringLiteral("&Nome:"), this);
    laNome->setBuddy(edNome_);
    auto* linhaCpf = new QHBoxLayout;
    linhaCpf->addWidget(edCpf_);
    linhaCpf->addStretch();
    campos->addRow(laCpf, linhaCpf);
    campos->addRow(laNome, edNome_);

    const BotoesDialogo botoes = CriaBotoesDialogo(this, QStringLiteral("&Ok"), AjudaNovo);
    btOk_ = botoes.ok;
    // A click must not count as leaving a box: OK checks everything itself.
    for (QPushButton* b : {botoes.ok, botoes.cancelar, botoes.ajuda})
        b->setFocusPolicy(Qt::TabFocus);
    connect(btOk_, &QPushButton::clicked, this, &TFoDialNew::BtOkClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addSpacing(8);
    layout->addWidget(botoes.caixa);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(edCpf_, edNome_);
    setTabOrder(edNome_, btOk_);
    // focusChanged reports focus moves in every window, so focoMudou filters for moves between
    // this dialog's own widgets.
    connect(qApp, &QApplication::focusChanged, this, &TFoDialNew::focoMudou);
}

void TFoDialNew::AbreContribu() { AbreTabela(*tabela_, QStringLiteral("CONTRIBU")); }

QString TFoDialNew::Cpf() const { return SemPontuacao(edCpf_->text()).trimmed(); }

void TFoDialNew::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The boxes are emptied each time the dialog is shown, so reusing it starts blank.
    edCpf_->clear();
    edNome_->clear();
    edCpf_->setFocus(Qt::OtherFocusReason);
}

void TFoDialNew::keyPressEvent(QKeyEvent* evento)
{
    if (!TrataEnter(this, evento))
        QDialog::keyPressEvent(evento);
}

void TFoDialNew::devolveFoco(QWidget* campo)
{
    campo->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(campo))
        edit->selectAll();
}

// The CPF check digits are tested first and duplicates second. The message has no parent, and the
// focus is then put back in the CPF box with its text selected.
bool TFoDialNew::cpfAceito()
{
    const QString cpf = Cpf();
    CodigoMensagem codigo;
    if (!ValidaCpf(cpf))
        codigo = MsgCpfInvalido;
    else if (ContribuinteCadastrado(cpf))
        codigo = MsgCpfJaCadastrado;
    else
        return true;
    MostraMensagem(nullptr, codigo);
    devolveFoco(edCpf_);
    return false;
}

bool TFoDialNew::nomeAceito()
{
    QString nome = edNome_->text();
    CodigoMensagem codigo{};
    // ValidaNome receives the name by reference and may rewrite it. The result is put back in the
    // box even when it is refused.
    const bool valido = ValidaNome(nome, codigo);
    edNome_->setText(nome);
    if (valido)
        return true;
    MostraMensagem(nullptr, codigo);
    devolveFoco(edNome_);
    return false;
}

// Only the moves the user makes count: the focus given back after a
// message, or taken by the message box, is no leaving of a box.
void TFoDialNew::focoMudou(QWidget* antes, QWidget* agora)
{
    if (verificando_ || !isVisible())
        return;
    // The rollback resets the flag on every exit, including an exception from a message.
    const QScopedValueRollback<bool> verificando(verificando_, true);
    // Only moves toward the other box or OK are checked. Leaving for Cancel or the help button is
    // not.
    if (antes == edCpf_ && (agora == edNome_ || agora == btOk_))
        cpfAceito();
    else if (antes == edNome_ && (agora == edCpf_ || agora == btOk_))
        nomeAceito();
}

void TFoDialNew::BtOkClick()
{
    bool aceito = false;
    {
        const QScopedValueRollback<bool> verificando(verificando_, true);
        // The name is checked only when the CPF passed, so at most one message is shown per click.
        aceito = cpfAceito() && nomeAceito();
    }
    if (!aceito)
        return;
    // A new row is started. If filling or saving throws, that pending row is cancelled before the
    // exception goes on to the caller.
    tabela_->acrescenta();
    try {
        tabela_->campo(QStringLiteral("NR_CPF")).defineTexto(Cpf());
        tabela_->campo(QStringLiteral("NM_NOME")).defineTexto(edNome_->text());
        GravaTabela(*tabela_);
    } catch (...) {
        tabela_->cancela();
        throw;
    }
    // Set only after GravaTabela returns, so CpfGravado stays empty when saving failed.
    cpfGravado_ = Cpf();
    accept();
}
