#pragma once
// What every record file of one taxpayer begins and ends with, the export
// and the backup alike: a file hash of its own for the lines written, the
// header loaded from the taxpayer's row with the file's purpose ("EX",
// "BK"), and the trailer that closes the file with the CPF and that hash.
#include "records/EscopoHashArquivo.h"
#include "records/TRegHeader.h"
#include "records/TRegTrailler.h"
#include "store/Tabela.h"

#include <QString>

class QIODevice;

class MolduraArquivo {
public:
    // Opens Tabela on the taxpayer's row, failing with "Contribuinte ...
    // não encontrado" when there is none, and loads the header; writing it
    // is the caller's, who may add to it first.
    MolduraArquivo(const QString& cpf, QIODevice& arquivo, const QString& finalidade);
    MolduraArquivo(const MolduraArquivo&) = delete;
    MolduraArquivo& operator=(const MolduraArquivo&) = delete;

    TTabela& Tabela() { return tabela_; }
    TRegHeader& Header() { return header_; }
    TRegTrailler& Trailler() { return trailler_; }

    // The last line: the CPF and the hash of every line before it.
    void GravaTrailler();

private:
    EscopoHashArquivo hash_;
    QString cpf_;
    TTabela tabela_;
    TRegHeader header_;
    TRegTrailler trailler_;
};

// Computes the line's control number, which also adds it to the file hash,
// and appends it to the file.
void GravaLinha(TRegistroGeracao& registro);
