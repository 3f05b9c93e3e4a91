#pragma once
// The program's pictures drawn when it is built (GeraIcones.cpp) lie in its
// resources as bare pixels, as a square QImage holds them in memory (this
// machine's byte order), stored uncompressed: taking one costs no decoding.
// They come in a static library, so the first call registers them.
#include <QImage>
#include <QString>

// The tool bar's pictures are premultiplied, as they are painted. The
// emblem's are straight: they become the windows' icons, which the window
// system takes in that form, so no icon is converted when a window opens.
inline constexpr QImage::Format kFormatoFiguras = QImage::Format_ARGB32_Premultiplied;
inline constexpr QImage::Format kFormatoEmblema = QImage::Format_ARGB32;

// The picture :/desenhos/<nome>.argb of `lado` pixels a side in `formato`,
// over the resource's own bytes; a null image when it is missing or of
// another size.
QImage ImagemBruta(const QString& nome, int lado, QImage::Format formato = kFormatoFiguras);
