#pragma once
// The program's pictures drawn when it is built (GeraIcones.cpp) lie in its
// resources as bare pixels, as a square QImage holds them in memory
// (Format_ARGB32_Premultiplied, this machine's byte order), stored
// uncompressed: taking one costs no decoding. They come in a static
// library, so the first call registers them.
#include <QImage>
#include <QString>

// The picture :/desenhos/<nome>.argb of `lado` pixels a side, over the
// resource's own bytes; a null image when it is missing or of another size.
QImage ImagemBruta(const QString& nome, int lado);
