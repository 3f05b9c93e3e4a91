/*
 * Implements the dialog base. The constructor sets the title, modality and an optional help
 * context, and buttons are added to one button box, with Ajuda also bound to F1. exec fixes the
 * layout's size and centres the box before running it modally. Fecha is the only way out: it
 * raises fechando_, which closeEvent checks, and keyPressEvent swallows Esc. When enterAvanca_ is
 * on, Enter moves focus on from a radio button, or else goes to TrataEnter before QDialog's own
 * handling.
 */
#include "editors/janelas/TFoDialogoEditor.h"

#include "editors/janelas/EntradaVinculada.h"
#include "shell/janelas/comum/CentraNaTela.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/ServicoMensagensJanela.h"
#include "shell/janelas/comum/TrataEnter.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

TFoDialogoEditor::TFoDialogoEditor(const QString& titulo, CodigoAjuda contextoAjuda, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), botoes_(new QDialogButtonBox(this)),
      contextoAjuda_(contextoAjuda)
{
    setWindowTitle(titulo);
    setModal(true);
    // A zero code sets no help context.
    if (contextoAjuda)
        DefineContextoAjuda(this, contextoAjuda);
}

QPushButton* TFoDialogoEditor::AdicionaBotao(const QString& texto, const QString& nomeObjeto)
{
    QPushButton* b = botoes_->addButton(texto, QDialogButtonBox::ActionRole);
    b->setObjectName(nomeObjeto);
    return b;
}

QPushButton* TFoDialogoEditor::AdicionaBotaoAjuda()
{
    QPushButton* b = botoes_->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    b->setObjectName(QStringLiteral("BtAjuda"));
    b->setAutoDefault(false);
    DispensaConfirmacao(b);
    const CodigoAjuda contexto = contextoAjuda_;
    // The code is copied into the lambda, so help always opens the context held when the button
    // was added.
    const auto mostra = [contexto] { JanelaAjuda::Mostra(contexto); };
    connect(b, &QPushButton::clicked, this, mostra);
    new QShortcut(QKeySequence(Qt::Key_F1), this, mostra);
    return b;
}

int TFoDialogoEditor::exec()
{
    // Done at exec time, after subclasses have built their layouts; a box without a layout only
    // gets adjustSize.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CentraNaTela(this);
    // Reset so that a box run again still refuses a close from the title bar.
    fechando_ = false;
    return QDialog::exec();
}

void TFoDialogoEditor::Fecha(int resultado)
{
    fechando_ = true;
    done(resultado);
}

void TFoDialogoEditor::keyPressEvent(QKeyEvent* evento)
{
    const int k = evento->key();
    if (k == Qt::Key_Escape) {
        // Accepted here so QDialog never sees Esc.
        evento->accept();
        return;
    }
    if (enterAvanca_ && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        QWidget* ativo = focusWidget();
        if (qobject_cast<QRadioButton*>(ativo)) {
            if (QWidget* proximo = ProximoControleFocavel(this, ativo))
                proximo->setFocus(Qt::TabFocusReason);
            evento->accept();
            return;
        }
        // When TrataEnter does not take the key, it falls through to QDialog's handling below.
        if (TrataEnter(this, evento))
            return;
    }
    QDialog::keyPressEvent(evento);
}

void TFoDialogoEditor::closeEvent(QCloseEvent* evento)
{
    // A close not started by Fecha is ignored.
    if (!fechando_)
        evento->ignore();
}
