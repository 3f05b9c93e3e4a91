// Build tool: draws the program's pictures.
//   TEMA/<n>x<n>/apps/zelt2010.png   the emblem at each icon size, as PNG
//                                    files laid out as the desktop's icon
//                                    theme wants them (installed there)
//   BRUTOS/emblema-<n>.argb          the same at the window icon's sizes,
//                                    and the tool bar's pictures
//   BRUTOS/<nome>.argb               as BRUTOS/<nome>.argb: the pixels as
//                                    they lie in memory (see ImagemBruta.h),
//                                    compiled into the program's resources;
//                                    the emblem's straight (not
//                                    premultiplied), as the window system
//                                    takes a window's icons
#include "shell/janelas/Emblema.h"
#include "shell/janelas/comum/DesenhosFerramentas.h"
#include "shell/janelas/comum/ImagemBruta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

bool criaPasta(const QString& arquivo)
{
    if (QDir().mkpath(QFileInfo(arquivo).absolutePath()))
        return true;
    std::fprintf(stderr, "Não foi possível criar a pasta de %s\n", qPrintable(arquivo));
    return false;
}

bool gravaPng(const QImage& imagem, const QString& arquivo)
{
    if (criaPasta(arquivo) && imagem.save(arquivo, "PNG"))
        return true;
    std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(arquivo));
    return false;
}

bool gravaBruta(const QImage& imagem, const QString& arquivo, QImage::Format formato)
{
    // Through the premultiplied form, as the program drew its icons when it
    // made them from premultiplied pixels: the same bytes reach the screen.
    const QImage pixels = imagem.convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(formato);
    QFile saida(arquivo);
    if (criaPasta(arquivo) && saida.open(QIODevice::WriteOnly) &&
        saida.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) == pixels.sizeInBytes() &&
        saida.flush())
        return true;
    std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(arquivo));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: %s TEMA BRUTOS\n", argv[0]);
        return 2;
    }
    for (int lado : kLadosIcone) {
        const QImage emblema = DesenhaEmblema(lado);
        const bool daJanela =
            std::find(std::begin(kLadosIconeJanela), std::end(kLadosIconeJanela), lado) != std::end(kLadosIconeJanela);
        if (!gravaPng(emblema, QStringLiteral("%1/%2x%2/apps/zelt2010.png").arg(args[1]).arg(lado)) ||
            (daJanela &&
             !gravaBruta(emblema, QStringLiteral("%1/emblema-%2.argb").arg(args[2]).arg(lado), kFormatoEmblema)))
            return 1;
    }
    for (Icone icone : kIcones) {
        if (!gravaBruta(DesenhaFerramenta(icone),
                        QStringLiteral("%1/%2.argb").arg(args[2], QLatin1String(NomeIcone(icone))), kFormatoFiguras))
            return 1;
    }
    return 0;
}
