// zelt2010-iniciar: what the applications menu runs. On a user's first
// start it prepares the data directory and the INI, then it becomes
// zelt2010 (the program beside it) with the same arguments. When the
// preparation fails the program starts all the same, so the user sees its
// own message about the missing INI.
#include "iniciar/PrimeiroUso.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    QByteArray programa;
    {
        QCoreApplication app(argc, argv);
        QString mensagem;
        switch (PreparaPrimeiroUso(&mensagem)) {
        case SituacaoPrimeiroUso::JaConfigurado: break;
        case SituacaoPrimeiroUso::Preparado: std::fprintf(stdout, "%s\n", mensagem.toUtf8().constData()); break;
        case SituacaoPrimeiroUso::Falhou:
            std::fprintf(stderr, "Zelt 2010: primeiro início não preparado: %s\n", mensagem.toUtf8().constData());
            break;
        }
        std::fflush(stdout);
        programa = QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/zelt2010"));
    }
    argv[0] = programa.data();
    ::execv(programa.constData(), argv);
    std::fprintf(stderr, "Zelt 2010: não foi possível iniciar %s: %s\n", programa.constData(), std::strerror(errno));
    return 127;
}
