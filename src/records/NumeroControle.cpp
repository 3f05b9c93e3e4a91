#include "records/NumeroControle.h"

#include <algorithm>

namespace {
constexpr int kPesos = 29;
constexpr qint64 kModulo = 100000;
} // namespace

QByteArray NumeroControle(QByteArrayView texto, qsizetype comprimento)
{
    const qsizetype n = std::min(std::max<qsizetype>(comprimento, 0), texto.size());
    qint64 soma = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int byte = static_cast<unsigned char>(texto[i]);
        soma += (byte % 11) * (i % kPesos + 1);
    }
    return QByteArray::number(soma % kModulo).rightJustified(5, '0');
}
