/*
 * Remembers the last folder used for export and for backup in pastas.ini beside the user's INI
 * file, each under its own key. A stored folder is returned only while it is absolute and still
 * exists as a folder; otherwise the home folder is returned.
 */
#include "shell/PastasUsadas.h"

#include "shell/Configuracao.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString chave(UsoPasta uso)
{
    return uso == UsoPasta::Exportacao ? QStringLiteral("Pastas/Exportacao") : QStringLiteral("Pastas/CopiaSeguranca");
}

}  // namespace

QString CaminhoPastasUsadas() { return QFileInfo(CaminhoIniUsuario()).dir().filePath(QStringLiteral("pastas.ini")); }

QString PastaUsada(UsoPasta uso)
{
    const QSettings guardadas(CaminhoPastasUsadas(), QSettings::IniFormat);
    const QString pasta = guardadas.value(chave(uso)).toString();
    if (!pasta.isEmpty() && QDir::isAbsolutePath(pasta) && QFileInfo(pasta).isDir())
        return QDir::cleanPath(pasta);
    return QDir::homePath();
}

void GuardaPastaUsada(UsoPasta uso, const QString& pasta)
{
    QSettings guardadas(CaminhoPastasUsadas(), QSettings::IniFormat);
    guardadas.setValue(chave(uso), QDir::cleanPath(pasta));
    guardadas.sync();
}
