#include "records/NumeroControle.h"

#include <algorithm>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr int kPesos = 29;
constexpr qint64 kModulo = 100000;

// Every line passes through here: the text is summed in blocks of whole
// runs of weights, each byte's weight read from a table instead of counted.
constexpr int kBloco = kPesos * 32;

constexpr auto kPesosDoBloco = [] {
    std::array<qint16, kBloco> p{};
    for (int i = 0; i < kBloco; ++i)
        p[i] = qint16(i % kPesos + 1);
    return p;
}();

constexpr auto kRestos = [] {
    std::array<unsigned char, 256> r{};
    for (int b = 0; b < 256; ++b)
        r[b] = static_cast<unsigned char>(b % 11);
    return r;
}();

// Σ (byte mod 11) × weight over at most one block.
qint64 SomaDoBloco(const unsigned char* bytes, int n)
{
    int i = 0;
    qint64 soma = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time. For a byte b, (b × 5958) >> 16 is b / 11:
    // 5958 is 65536 / 11 rounded up, and the excess stays below 0.001.
    const __m128i zero = _mm_setzero_si128();
    const __m128i inverso = _mm_set1_epi16(5958);
    const __m128i onze = _mm_set1_epi16(11);
    __m128i acumulado = _mm_setzero_si128();
    const auto soma8 = [&](__m128i b, int inicio) {
        const __m128i resto = _mm_sub_epi16(b, _mm_mullo_epi16(_mm_mulhi_epu16(b, inverso), onze));
        const __m128i pesos = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPesosDoBloco.data() + inicio));
        acumulado = _mm_add_epi32(acumulado, _mm_madd_epi16(resto, pesos));
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        soma8(_mm_unpacklo_epi8(v, zero), i);
        soma8(_mm_unpackhi_epi8(v, zero), i + 8);
    }
    alignas(16) qint32 partes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(partes), acumulado);
    soma = qint64(partes[0]) + partes[1] + partes[2] + partes[3];
#endif
    for (; i < n; ++i)
        soma += kRestos[bytes[i]] * kPesosDoBloco[i];
    return soma;
}

}  // namespace

QByteArray NumeroControle(QByteArrayView texto, qsizetype comprimento)
{
    const qsizetype n = std::min(std::max<qsizetype>(comprimento, 0), texto.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(texto.data());
    qint64 soma = 0;
    for (qsizetype inicio = 0; inicio < n; inicio += kBloco)
        soma += SomaDoBloco(bytes + inicio, int(std::min<qsizetype>(kBloco, n - inicio)));
    QByteArray digitos(5, Qt::Uninitialized);
    qint64 resto = soma % kModulo;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i, resto /= 10)
        digitos[i] = char('0' + resto % 10);
    return digitos;
}
