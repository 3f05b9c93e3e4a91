// Build tool: draws the program's emblem as the PNG icons of the desktop's
// icon theme, one per size, laid out as the theme wants them:
// DESTINO/<n>x<n>/apps/zelt2010.png.
#include "shell/janelas/Emblema.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "uso: %s DESTINO\n", argv[0]);
        return 2;
    }
    for (int lado : kLadosIcone) {
        const QString pasta = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(lado);
        const QString arquivo = pasta + QStringLiteral("/zelt2010.png");
        if (!QDir().mkpath(pasta) || !DesenhaEmblema(lado).save(arquivo, "PNG")) {
            std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(arquivo));
            return 1;
        }
    }
    return 0;
}
