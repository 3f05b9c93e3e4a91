/*
 * Builds the shared button row on a dialog and tags the dialog with its help context, so
 * ContextoAjuda on any of its controls finds that context. The box is parented to the dialog and
 * the buttons to the box, so all of them are deleted with the dialog.
 */
#include "shell/janelas/comum/BotoesDialogo.h"

#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

BotoesDialogo CriaBotoesDialogo(QDialog* dialogo, const QString& textoOk, CodigoAjuda contextoAjuda)
{
    DefineContextoAjuda(dialogo, contextoAjuda);
    BotoesDialogo b;
    b.caixa = new QDialogButtonBox(Qt::Horizontal, dialogo);
    b.ok = b.caixa->addButton(textoOk, QDialogButtonBox::AcceptRole);
    b.ok->setObjectName("BtOk");
    b.ok->setDefault(true);
    b.cancelar = b.caixa->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    b.cancelar->setObjectName("BtCancelar");
    b.ajuda = b.caixa->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    b.ajuda->setObjectName("BtAjuda");
    QObject::connect(b.cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    // One lambda serves both the Ajuda button and F1. Both connections use the dialog as context,
    // so they end when the dialog is destroyed.
    const auto mostraAjuda = [contextoAjuda] { JanelaAjuda::Mostra(contextoAjuda); };
    QObject::connect(b.ajuda, &QPushButton::clicked, dialogo, mostraAjuda);
    new QShortcut(QKeySequence(Qt::Key_F1), dialogo, mostraAjuda);
    return b;
}
