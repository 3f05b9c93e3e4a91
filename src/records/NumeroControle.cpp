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
    // In runs of 29 bytes weighed 1..29, a loop the compiler can unroll.
    const auto* bytes = reinterpret_cast<const unsigned char*>(texto.data());
    qint64 soma = 0;
    for (qsizetype inicio = 0; inicio < n; inicio += kPesos) {
        const int quantos = int(std::min<qsizetype>(kPesos, n - inicio));
        int parcial = 0;
        for (int k = 0; k < quantos; ++k)
            parcial += kRestos[bytes[inicio + k]] * (k + 1);
        soma += parcial;
    }
    return QByteArray::number(soma % kModulo).rightJustified(5, '0');
}
