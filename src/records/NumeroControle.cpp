#include "records/NumeroControle.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kPesos = 29;
constexpr qint64 kModulo = 100000;
} // namespace

QByteArray NumeroControle(QByteArrayView texto, qsizetype comprimento)
{
    const qsizetype n = std::min(std::max<qsizetype>(comprimento, 0), texto.size());
    // Every line passes through here: the remainders come from a table and
    // the weight counts 1..29 round, with no division per byte.
    static constexpr auto kRestos = [] {
        std::array<unsigned char, 256> r{};
        for (int b = 0; b < 256; ++b)
            r[b] = static_cast<unsigned char>(b % 11);
        return r;
    }();
    qint64 soma = 0;
    int peso = 1;
    for (qsizetype i = 0; i < n; ++i) {
        soma += kRestos[static_cast<unsigned char>(texto[i])] * peso;
        peso = peso == kPesos ? 1 : peso + 1;
    }
    return QByteArray::number(soma % kModulo).rightJustified(5, '0');
}
