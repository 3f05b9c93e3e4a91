// `imprimir` in zelt2010-lote: the same command line, run by the program
// that can draw pages (see UsoImprimir).
#include "lote/ComandoLote.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

ComandoLote ComandoImprimir()
{
    ComandoLote comando = UsoImprimir();
    // The arguments are ignored. The whole command line, including --dados and the command name,
    // is reread and handed unchanged to the page program in this program's folder.
    comando.executa = [](const QStringList&, ContextoLote& ctx) {
        const QString programa = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kProgramaPaginas));
        QList<QByteArray> argumentos{QFile::encodeName(programa)};
        for (const QString& a : QCoreApplication::arguments().mid(1))
            argumentos << QFile::encodeName(a);
        // execv takes a null-terminated array of char*. The byte arrays in `argumentos` own the
        // strings and outlive the call.
        std::vector<char*> argv;
        for (QByteArray& a : argumentos)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // Flushed first, since anything still buffered would be lost when the process is replaced.
        ctx.saida.flush();
        ctx.erros.flush();
        ::execv(argv.front(), argv.data());
        // Reached only when execv fails, because on success it never returns.
        ctx.erros << "Não foi possível executar " << QDir::toNativeSeparators(programa) << ": "
                  << QString::fromLocal8Bit(std::strerror(errno)) << "\n";
        return 1;
    };
    return comando;
}
