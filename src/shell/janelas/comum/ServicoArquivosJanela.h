#pragma once
// The folder and file choosers as the platform's dialogs.
#include "shell/janelas/comum/ServicoArquivos.h"

class ServicoArquivosJanela : public ServicoArquivos {
public:
    QString escolhePasta(const QString& titulo, const QString& inicial, QWidget* pai) override;
    QStringList escolheArquivos(const QString& titulo, const QString& inicial, const QStringList& padroes,
                                QWidget* pai) override;
};
