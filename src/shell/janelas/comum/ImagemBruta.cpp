/*
 * Reads a square picture straight from the program's resources, without copying or decoding. The
 * QImage points at the resource's own bytes, four per pixel, row after row.
 */
#include "shell/janelas/comum/ImagemBruta.h"

#include <QResource>

// Outside any namespace, where Q_INIT_RESOURCE must be.
static void registraDesenhos()
{
    // The static initialiser runs the registration only on the first call.
    static const bool registrados = [] {
        Q_INIT_RESOURCE(desenhos);
        return true;
    }();
    Q_UNUSED(registrados);
}

QImage ImagemBruta(const QString& nome, int lado, QImage::Format formato)
{
    registraDesenhos();
    const QResource recurso(QStringLiteral(":/desenhos/%1.argb").arg(nome));
    const qint64 bytesPorLinha = qint64(lado) * 4;
    // A 32-pixel picture must be exactly 32 × 128 = 4096 bytes and stored uncompressed, because
    // data() of a compressed resource returns the compressed bytes.
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression ||
        recurso.size() != bytesPorLinha * lado)
        return {};
    return QImage(recurso.data(), lado, lado, bytesPorLinha, formato);
}
