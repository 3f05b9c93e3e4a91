#pragma once
// Folder and file choosers for tests: records what was asked and answers
// from queues; an empty queue answers as a user who gave up.
#include "shell/janelas/comum/ServicoArquivos.h"

#include <QQueue>

class ArquivosRoteirizados : public ServicoArquivos {
public:
    ArquivosRoteirizados() { ServicoArquivos::instala(this); }
    ~ArquivosRoteirizados() override { ServicoArquivos::instala(nullptr); }

    QString escolhePasta(const QString&, const QString& inicial, QWidget*) override
    {
        pedidos << inicial;
        return pastas.isEmpty() ? QString() : pastas.dequeue();
    }
    QStringList escolheArquivos(const QString&, const QString& inicial, const QStringList&, QWidget*) override
    {
        pedidos << inicial;
        return arquivos.isEmpty() ? QStringList() : arquivos.dequeue();
    }

    QQueue<QString> pastas;
    QQueue<QStringList> arquivos;
    QStringList pedidos;  // the starting folder of each question
};
