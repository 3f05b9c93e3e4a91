/*
 * Asks the user for a folder or for files through Qt's standard file dialogs.
 */
#include "shell/ServicoArquivosJanela.h"

#include <QFileDialog>

QString ServicoArquivosJanela::escolhePasta(const QString& titulo, const QString& inicial, QWidget* pai)
{
    return QFileDialog::getExistingDirectory(pai, titulo, inicial);
}

QStringList ServicoArquivosJanela::escolheArquivos(const QString& titulo, const QString& inicial,
                                                  const QStringList& padroes, QWidget* pai)
{
    // The patterns {"*.txt", "*.csv"} give the filter "(*.txt *.csv)"; an empty list passes no
    // filter, so every file is offered.
    const QString filtro = padroes.isEmpty() ? QString() : QStringLiteral("(%1)").arg(padroes.join(u' '));
    return QFileDialog::getOpenFileNames(pai, titulo, inicial, filtro);
}
