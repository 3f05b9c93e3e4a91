#pragma once
// The export for the annual declaration: one record file per taxpayer with
// the statements and every figure computed, which the declaration program
// imports. Written whole or not at all: an earlier file of the same name
// stays as it was until the new one is complete.
#include "records/ResultadoGravacao.h"

#include <QString>

// <diretorio>/<cpf>-ZELT-2010-2010-EXPORTA-TALU2011.DEC
QString NomeArquivoExportacao(const QString& diretorio, const QString& cpf);

// The folder the export writes to when started from the command line
// without one: "exporta" beside the program when the program is laid out
// with it (found in any case of letters); else the user's home folder, as
// an installed program's own folder is no place for the user's files.
QString DiretorioExportaPrograma();

// Writes the export file of one taxpayer into `diretorio`, with the
// numbers of errors and warnings its verification found (kept as 0 to 255
// in the header). An existing file of that name is replaced, also when it
// is read-only. Less than 10 240 bytes free asks "Disco cheio, coloque
// outro no drive" (OK: Repetir, Cancel: Parar). Any other failure is shown,
// followed by "Arquivo ... não pôde ser salvo", and gives Parar.
ResultadoGravacao GravaExportacao(const QString& cpf, const QString& diretorio, int erros, int avisos);

enum class SituacaoExportacao {
    Gravado,
    NaoEncontrado,  // not a CPF of eleven digits, or no such taxpayer: nothing written
    NaoGravado,     // the writing failed (and said why)
};

// The export without windows: the verification runs silently and the file
// is written whatever it found, with its counts in the header.
SituacaoExportacao ExportaContribuinte(const QString& cpf, const QString& diretorio);
