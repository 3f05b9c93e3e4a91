#pragma once
// A record file being written. The lines go to memory; Conclui writes them
// through a temporary file in the destination folder that is synced and
// then renamed over the final name only when complete, so a failure at any
// point leaves an earlier file of that name as it was and no partial file
// behind.
#include "shell/GravacaoArquivo.h"

#include <QBuffer>
#include <QString>

class TArquivoGravacao {
public:
    // Free space the destination must have before anything is written.
    static constexpr qint64 kEspacoMinimo = 10240;

    explicit TArquivoGravacao(QString nome);
    TArquivoGravacao(const TArquivoGravacao&) = delete;
    TArquivoGravacao& operator=(const TArquivoGravacao&) = delete;

    // The lines written so far, open for reading and writing; records bind to it.
    QIODevice& Dispositivo() { return conteudo_; }
    const QString& Nome() const { return nome_; }
    // The full name as the user's system writes it.
    QString NomeExibido() const;

    // An existing file of that name that may not be written (no write
    // permission at all, as a read-only file, whoever runs the program).
    bool SomenteLeitura() const;
    // The destination, a folder that can be written on a disk with storage
    // of its own, reports less than kEspacoMinimo bytes free (a read-only
    // disk, a folder without permission or a system folder is not full).
    bool EspacoInsuficiente() const;

    // Writes the lines to the final name; false with the reason when the
    // platform refused. An existing file gives its permissions to the new
    // one, with the owner's write permission added.
    bool Conclui(FalhaArquivo* falha);

private:
    QString nome_;
    QBuffer conteudo_;
};
