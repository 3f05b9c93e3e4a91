/*
 * Converts between text and Windows-1252 bytes, one byte for each character. Encoding asks
 * CodigoWindows1252 for each character. Decoding, and the printable check, read a 256-entry table
 * built once on first use from the shell's own byte-to-character function.
 */
#include "records/CodigoWindows1252.h"

#include "shell/TextoWindows1252.h"

#include <array>

namespace {

constexpr char16_t kSemCaractere = 0xFFFD;

// Byte → character, built once from the shell's own code page table, so
// the two directions cannot disagree.
const std::array<char16_t, 256>& TabelaBytes()
{
    static const std::array<char16_t, 256> tabela = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char16_t c = CaractereWindows1252(static_cast<unsigned char>(b));
            // A zero from the shell for any byte other than 0 marks a byte with no character,
            // which is stored as U+FFFD. Byte 0 maps to itself.
            t[b] = (c == 0 && b != 0) ? kSemCaractere : c;
        }
        return t;
    }();
    return tabela;
}

}  // namespace

QByteArray CodificaWindows1252(const QString& texto)
{
    // The buffer can be left uninitialized because the encoder writes exactly one byte for each
    // character.
    QByteArray r(texto.size(), Qt::Uninitialized);
    CodificaWindows1252Em(texto, r.data());
    return r;
}

void CodificaWindows1252Em(QStringView texto, char* destino)
{
    for (QChar c : texto) {
        const int b = CodigoWindows1252(c);
        *destino++ = b < 0 ? '?' : char(b);
    }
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
    // Control bytes and DEL are rejected before the table is checked for the unused bytes.
    if (byte < 0x20 || byte == 0x7F)
        return false;
    return TabelaBytes()[byte] != kSemCaractere;
}
