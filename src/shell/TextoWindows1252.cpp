/*
 * Maps characters to and from Windows-1252 and applies that to what the user may type. Code points
 * below 0x80 and from 0xA0 to 0xFF are their own byte. The 32 bytes 0x80..0x9F go through
 * kFaixa80, searched linearly one way and indexed the other. CaractereAceitavel adds the refusal
 * of control characters, and TextoAceitavel reports the first refused one. ExigeTextoAceitavel
 * turns that into a warning and an abort, and FiltraTecla applies the code page to a single key
 * before the length limit.
 */
#include "shell/TextoWindows1252.h"

#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"

#include <array>

namespace {

// Characters of bytes 0x80..0x9F; 0 where the code page leaves the byte unused.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char16_t kRetrocesso = u'\b';

}  // namespace

int CodigoWindows1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // Zero entries mark unused bytes and never match. A match at index i gives byte 0x80 + i, and
    // anything else, surrogates included, gives -1.
    for (std::size_t i = 0; i < kFaixa80.size(); ++i)
        if (kFaixa80[i] != 0 && kFaixa80[i] == u)
            return int(0x80 + i);
    return -1;
}

char16_t CaractereWindows1252(unsigned char byte)
{
    // Only 0x80..0x9F need the table; every other byte is its own code point.
    return byte >= 0x80 && byte < 0xA0 ? kFaixa80[byte - 0x80] : char16_t(byte);
}

bool CaractereAceitavel(QChar c)
{
    const char16_t u = c.unicode();
    // Control characters (0x00..0x1F and DEL) fail before the code page is consulted, even though
    // CodigoWindows1252 gives them a byte.
    if (u < 0x20 || u == 0x7F)
        return false;
    return CodigoWindows1252(c) >= 0;
}

bool TextoAceitavel(const QString& texto, QString* motivo)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (CaractereAceitavel(c))
            continue;
        if (motivo) {
            // Positions count from 1: "AB\tC" reports a control character at position 3.
            const QString posicao = QString::number(i + 1);
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                *motivo = QStringLiteral("O texto contém um caractere de controle (posição %1). "
                                         "Use apenas letras, algarismos e sinais comuns")
                              .arg(posicao);
            else
                *motivo = QStringLiteral("O caractere \"%1\" (posição %2) não pode ser gravado. "
                                         "Use apenas letras, algarismos e sinais comuns")
                              .arg(c.isSurrogate() ? texto.mid(i, 2) : QString(c), posicao);
        }
        return false;
    }
    return true;
}

void ExigeTextoAceitavel(const QString& texto)
{
    QString motivo;
    if (TextoAceitavel(texto, &motivo))
        return;
    // The reasons end without a full stop, so one is added for the warning.
    MostraAviso(motivo + u'.');
    Aborta();
}

std::optional<QChar> FiltraTecla(QChar tecla, int comprimento, bool haSelecao, int maximo)
{
    const QChar maiuscula = tecla.toUpper();
    const QChar resultado = CodigoWindows1252(maiuscula) >= 0 ? maiuscula : tecla;
    const bool sempre = QStringView(u"#$%'.").contains(tecla) || tecla == kRetrocesso;
    // Keys that always pass are tested as typed. A full edit drops any other key unless a
    // selection will be replaced. With 10 of 10 characters and no selection, "a" gives nullopt;
    // with a selection it gives "A".
    if (comprimento >= maximo && !haSelecao && !sempre)
        return std::nullopt;
    return resultado;
}
