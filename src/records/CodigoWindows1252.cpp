#include "records/CodigoWindows1252.h"

#include "shell/TextoWindows1252.h"

#include <array>

namespace {

constexpr char16_t kSemCaractere = 0xFFFD;

// Byte → character, built once from the shell's own character → byte map,
// so the two directions cannot disagree.
const std::array<char16_t, 256>& TabelaBytes()
{
    static const std::array<char16_t, 256> tabela = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = (b >= 0x80 && b < 0xA0) ? kSemCaractere : char16_t(b);
        for (char32_t u = 0x100; u <= 0xFFFF; ++u) {
            const int b = CodigoWindows1252(QChar(char16_t(u)));
            if (b >= 0x80 && b < 0xA0)
                t[b] = char16_t(u);
        }
        return t;
    }();
    return tabela;
}

} // namespace

QByteArray CodificaWindows1252(const QString& texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const int b = CodigoWindows1252(c);
        r.append(b < 0 ? '?' : char(b));
    }
    return r;
}

QString DecodificaWindows1252(QByteArrayView bytes)
{
    const auto& tabela = TabelaBytes();
    QString r;
    r.reserve(bytes.size());
    for (char b : bytes)
        r.append(QChar(tabela[static_cast<unsigned char>(b)]));
    return r;
}

bool ByteImprimivel(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7F)
        return false;
    return TabelaBytes()[byte] != kSemCaractere;
}
