/*
 * Runs the platform's file dialog modally for each request, with its labels set in Portuguese, and
 * returns the chosen paths. Any outcome other than acceptance yields an empty result.
 */
#include "shell/janelas/comum/ServicoArquivosJanela.h"

#include <QFileDialog>

namespace {

// The platform's dialog, in the program's language.
QStringList Escolhe(QFileDialog& dialogo, const QString& rotuloNome, const QString& aceitar)
{
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    dialogo.setLabelText(QFileDialog::FileName, rotuloNome);
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialogo.setLabelText(QFileDialog::Accept, aceitar);
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
    // exec() blocks until the dialog closes. Cancelling or closing it from the frame returns no
    // paths.
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles();
}

}  // namespace

QString ServicoArquivosJanela::escolhePasta(const QString& titulo, const QString& inicial, QWidget* pai)
{
    QFileDialog dialogo(pai, titulo, inicial);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    // value(0) takes the single chosen folder, or an empty string when the list is empty.
    return Escolhe(dialogo, QStringLiteral("Pasta:"), QStringLiteral("&Escolher")).value(0);
}

QStringList ServicoArquivosJanela::escolheArquivos(const QString& titulo, const QString& inicial,
                                                   const QStringList& padroes, QWidget* pai)
{
    QFileDialog dialogo(pai, titulo, inicial);
    dialogo.setFileMode(QFileDialog::ExistingFiles);
    // Without patterns no filter is set, so every file shows. With {"*.DBK", "*.TXT"} the filter
    // reads "Arquivos (*.DBK *.TXT)".
    if (!padroes.isEmpty())
        dialogo.setNameFilter(QStringLiteral("Arquivos (%1)").arg(padroes.join(u' ')));
    return Escolhe(dialogo, QStringLiteral("Arquivos:"), QStringLiteral("&Abrir"));
}
