/*
 * Compares record files line by line, ignoring CR LF, to report the first line and column where
 * they part. It also makes a test folder refuse new files and lets it take them again. Closing
 * tries permissions first, and only when a probe file can still be created does it set the
 * immutable mark through chattr and probe again.
 */
#include "ApoioExportacao.h"

#include "ApoioRegistros.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>

// Lines missing from the shorter file compare as empty. The column is one-based and lands one past
// the shorter line's end when one line is a prefix of the other. When every line matches, only the
// raw bytes can still differ.
std::string PrimeiraDiferenca(const QByteArray& obtido, const QByteArray& esperado)
{
    const QList<QByteArray> a = Linhas(obtido);
    const QList<QByteArray> b = Linhas(esperado);
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i);
        const QByteArray y = b.value(i);
        if (x == y)
            continue;
        qsizetype c = 0;
        while (c < std::min(x.size(), y.size()) && x[c] == y[c])
            ++c;
        return "line " + std::to_string(i + 1) + " column " + std::to_string(c + 1) +
            "\n  got:      " + x.toStdString() + "\n  expected: " + y.toStdString();
    }
    return obtido == esperado ? "same bytes" : "same lines, other line ends";
}

namespace {

// Probes by creating a hidden file and removing it again.
bool AceitaArquivos(const QString& pasta)
{
    QFile teste(pasta + QStringLiteral("/.teste-escrita"));
    if (!teste.open(QIODevice::WriteOnly))
        return false;
    teste.remove();
    return true;
}

void MarcaImutavel(const QString& pasta, bool imutavel)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {imutavel ? QStringLiteral("+i") : QStringLiteral("-i"), pasta});
    // The outcome of chattr is not read here; callers learn whether it worked only by probing
    // again.
    chattr.waitForFinished(10000);
}

}  // namespace

bool FechaPasta(const QString& pasta)
{
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner);
    // Permissions alone already stop writes, so the immutable mark is left off.
    if (!AceitaArquivos(pasta))
        return true;
    MarcaImutavel(pasta, true);
    return !AceitaArquivos(pasta);
}

void AbrePasta(const QString& pasta)
{
    // Clears the immutable mark before restoring write permission, since the mark would otherwise
    // keep the folder closed.
    MarcaImutavel(pasta, false);
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
