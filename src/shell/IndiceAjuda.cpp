/*
 * Maps a help context number to a page file by reading the index beside the help pages on every
 * call. It falls back to the contents page when the index is missing, does not list the number,
 * names a path, or names a file that is not there.
 */
#include "shell/IndiceAjuda.h"

#include "shell/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

constexpr const char* kIndice = "contextos.txt";
constexpr const char* kPaginaConteudo = "conteudo.html";

// The index's page name for the context, empty when it is not listed.
QString paginaNoIndice(int contexto)
{
    QFile f(QDir(DiretorioAjuda()).filePath(kIndice));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linha = in.readLine().trimmed();
        if (linha.isEmpty() || linha.startsWith('#'))
            continue;
        const QStringList partes = linha.split(QRegularExpression("\\s+"));
        bool ok = false;
        // A line counts only with exactly two fields and a numeric first field. The first matching
        // line wins, so a later line with the same number is ignored. Because ok is checked, a
        // non-numeric field that toInt turns into 0 never matches context 0.
        if (partes.size() == 2 && partes[0].toInt(&ok) == contexto && ok)
            return partes[1];
    }
    return {};
}

}  // namespace

QString PaginaDoContexto(CodigoAjuda contexto)
{
    const QDir dir(DiretorioAjuda());
    const QString nome = paginaNoIndice(contexto);
    // Names with a path would leave the help folder.
    if (!nome.isEmpty() && !nome.contains('/') && QFileInfo(dir.filePath(nome)).isFile())
        return dir.filePath(nome);
    return dir.filePath(kPaginaConteudo);
}
