#pragma once
// The folder the user last chose for the record files, kept between runs in
// a file of the user's configuration folder beside ZELT2010.INI (the INI
// itself is only read). The export has its folder; the backup and the
// restore share one, since a copy is read back from where it was saved.
#include <QString>

enum class UsoPasta { Exportacao, CopiaSeguranca };

// The file the folders are kept in: pastas.ini in the folder of
// CaminhoIniUsuario().
QString CaminhoPastasUsadas();

// The folder last kept for `uso` while it still exists; else the user's
// home folder.
QString PastaUsada(UsoPasta uso);

// Keeps `pasta` for `uso`. A configuration that cannot be written loses
// only this memory: nothing is reported.
void GuardaPastaUsada(UsoPasta uso, const QString& pasta);
