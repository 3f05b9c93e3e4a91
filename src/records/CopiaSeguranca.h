#pragma once
// The backup copy: for each taxpayer one record file with the rows of every
// statement table as they are stored (no results, trailer counters zero),
// which the restore reads back.
#include "records/ResultadoGravacao.h"

#include <QString>
#include <QStringList>

// <diretorio>/<cpf>-ZELT-2010-2010-COPIA-SEG.DBK
QString NomeArquivoCopia(const QString& diretorio, const QString& cpf);

// Writes the copy of one taxpayer of the data directory into `diretorio`,
// replacing an earlier copy unless that one is read-only. On failure the
// user is told why and then "Arquivo ... não pôde ser salvo"; an earlier
// file is left as it was.
ResultadoGravacao GravaCopiaSeguranca(const QString& cpf, const QString& diretorio);

// GravaCopiaSeguranca for each CPF in turn (again for Repetir, stopping at
// Parar), then "Cópia realizada com sucesso" or "Cópia cancelada". True
// when every copy was written. The folder is swept for abandoned temporary
// files of all these copies once, before the first is written.
bool GravaCopias(const QStringList& cpfs, const QString& diretorio);
