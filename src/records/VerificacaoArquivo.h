#pragma once
// The check a record file must pass, whole, before anything of it is
// restored.
#include <QString>

class QIODevice;

// True when the file (open for reading) holds the header of this program
// with its control number, then lines of known types, each of its exact
// length, with the right control number and sound contents, the trailer
// last with the file hash. Sound contents: only printable Windows-1252
// bytes; digits in every numeric field; the header's CPF on every line;
// item numbers 01..99, months 01..12, a nature code the line type allows,
// dates that exist or the zero date; the taxpayer line, when there is one,
// right after the header. On success `cpf` gets the header's CPF.
// Every number must also fit the table column it is restored into.
// A foreign header shows "Você deve colocar um disquete com os dados
// salvos do programa Zelt - 2010"; the other rejections show nothing here
// (a line that cannot be read shows the record's own message) and give
// `motivo`: the line, the field and what is wrong with it.
bool VerificaArquivo(QIODevice& arquivo, QString* cpf = nullptr, QString* motivo = nullptr);

// The type code of two digits as a number; -1 for anything else.
int CodigoDoTipo(const QString& codigo);
