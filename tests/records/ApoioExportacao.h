#pragma once
// Support of the export tests.
#include <QByteArray>
#include <string>

// Where two record files first differ: the line and column, and both lines.
std::string PrimeiraDiferenca(const QByteArray& obtido, const QByteArray& esperado);

class QString;

// Makes the folder refuse new files: its write permission off and, for a
// user whom permissions do not stop, the file system's immutable mark.
// False when the folder still takes files. AbrePasta undoes both.
bool FechaPasta(const QString& pasta);
void AbrePasta(const QString& pasta);
