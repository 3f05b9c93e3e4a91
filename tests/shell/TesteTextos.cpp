/*
 * Tests text helpers: word splitting, CPF/CNPJ formatting by length, the check that text is
 * printable in the Windows-1252 code page, the mapping into that code page, and key filtering.
 * ExigeTextoAceitavel links the check to the message path: refused text is shown as a warning and
 * then aborts with AbortoSilencioso.
 */
#include "ImpressaoQt.h"
#include "shell/Erros.h"
#include "shell/TextoWindows1252.h"
#include "shell/Textos.h"

#include "MensagensGravadas.h"

#include <gtest/gtest.h>

// Words are numbered from 1, and runs of blanks count as one separator. Index 0 or past the last
// word returns an empty string.
TEST(Palavras, ContaEObtemPalavras)
{
    const QString texto = "  RUA   DAS FLORES 12 ";
    EXPECT_EQ(ContaPalavras(texto), 4);
    EXPECT_EQ(ObtemPalavra(texto, 1), "RUA");
    EXPECT_EQ(ObtemPalavra(texto, 2), "DAS");
    EXPECT_EQ(ObtemPalavra(texto, 4), "12");
    EXPECT_EQ(ObtemPalavra(texto, 5), "");
    EXPECT_EQ(ObtemPalavra(texto, 0), "");
    EXPECT_EQ(ContaPalavras(""), 0);
    EXPECT_EQ(ContaPalavras("   "), 0);
    EXPECT_EQ(ObtemPalavra("", 1), "");
}

TEST(FormataCpfCnpj, PorComprimento)
{
    struct Caso {
        const char* texto;
        const char* formatado;
    };
    // Only 11 and 14 digits are formatted. Ten or twelve digits, or an empty string, come back
    // unchanged.
    const Caso casos[] = {
        {"11144477735", "111.444.777-35"}, {"11222333000181", "11.222.333/0001-81"},
        {"1114447773", "1114447773"},      {"", ""},
        {"111444777350", "111444777350"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormataCpfCnpj(QString::fromLatin1(c.texto)), QString::fromLatin1(c.formatado)) << c.texto;
    // SemPontuacao reverses the formatting back to bare digits.
    EXPECT_EQ(SemPontuacao("11.222.333/0001-81"), "11222333000181");
}

TEST(TextoAceitavel, SoCaracteresImprimiveisDaPaginaDeCodigo)
{
    struct Caso {
        QString texto;
        bool aceito;
    };
    // Characters are judged by code point. U+0085 is refused as a control character, while U+2026
    // is accepted. Characters outside the code page, such as Ω, → or an emoji, are refused.
    const Caso casos[] = {
        {QString::fromUtf8("AÇÃO, fração; R$ 1.000,00 — “ok” € ™ ÿ Ÿ ß"), true},
        {"", true},
        {"LINHA\nQUEBRADA", false},
        {"TAB\tAQUI", false},
        {"RETORNO\r", false},
        {QString(QChar(0x7F)), false},
        {QString(QChar(0x85)), false},  // C1 control, not the ellipsis
        {QString::fromUtf8("…"), true},
        {QString::fromUtf8("Ω"), false},
        {QString::fromUtf8("→"), false},
        {QString::fromUtf8("😀"), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoAceitavel(c.texto), c.aceito) << c.texto.toStdString();
}

TEST(TextoAceitavel, MotivoDizQualCaractereEOnde)
{
    // Positions count from 1: the arrow at index 2 in "AB→C" is position 3. The reason has no full
    // stop; the next test shows one added when it is displayed.
    QString motivo;
    EXPECT_FALSE(TextoAceitavel(QString::fromUtf8("AB→C"), &motivo));
    EXPECT_EQ(motivo,
              QString::fromUtf8("O caractere \"→\" (posição 3) não pode ser gravado. "
                                "Use apenas letras, algarismos e sinais comuns"));
    EXPECT_FALSE(TextoAceitavel("A\nB", &motivo));
    EXPECT_EQ(motivo,
              QString::fromUtf8("O texto contém um caractere de controle (posição 2). "
                                "Use apenas letras, algarismos e sinais comuns"));
}

TEST(TextoAceitavel, EntradaRecusadaAvisaEAborta)
{
    // The recorder exists before both calls, so accepted text must leave it empty.
    MensagensGravadas mensagens;
    EXPECT_NO_THROW(ExigeTextoAceitavel("RUA A"));
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
    EXPECT_THROW(ExigeTextoAceitavel("RUA\x01"), AbortoSilencioso);
    ASSERT_EQ(mensagens.mostradas.size(), 1);
    EXPECT_EQ(mensagens.mostradas[0].tipo, TipoCaixa::Aviso);
    EXPECT_TRUE(mensagens.mostradas[0].texto.endsWith("comuns."));
}

TEST(CodigoWindows1252, BytesDaFaixaEspecial)
{
    // Characters with special code-page bytes map to those bytes, and a Latin-1 letter keeps its
    // own value. U+0081 and Ω are not in the code page and give -1.
    EXPECT_EQ(CodigoWindows1252(QChar(0x20AC)), 0x80);
    EXPECT_EQ(CodigoWindows1252(QChar(0x0178)), 0x9F);
    EXPECT_EQ(CodigoWindows1252(QChar(0x00C7)), 0xC7);
    EXPECT_EQ(CodigoWindows1252(QChar(0x0081)), -1);
    EXPECT_EQ(CodigoWindows1252(QChar(0x03A9)), -1);
}

TEST(FiltraTecla, MaiusculaELimite)
{
    struct Caso {
        char16_t tecla;
        int comprimento;
        bool selecao;
        std::optional<QChar> esperado;
    };
    // Arguments are the key, the current length, whether text is selected, and a limit of 10.
    // Lower case is raised only when the capital is in the code page, so µ stays. At the limit,
    // letters and ',' are refused unless a selection would be replaced. The characters #, $, %, ',
    // . and backspace still pass at the limit.
    const Caso casos[] = {
        {u'a', 0, false, QChar(u'A')},    {u'ç', 3, false, QChar(u'Ç')},    {u'ÿ', 3, false, QChar(u'Ÿ')},
        {u'µ', 3, false, QChar(u'µ')},  // its capital is outside the code page
        {u'1', 9, false, QChar(u'1')},    {u'a', 10, false, std::nullopt},  {u'a', 12, false, std::nullopt},
        {u'a', 10, true, QChar(u'A')},    {u'#', 10, false, QChar(u'#')},   {u'$', 10, false, QChar(u'$')},
        {u'%', 10, false, QChar(u'%')},   {u'\'', 10, false, QChar(u'\'')}, {u'.', 10, false, QChar(u'.')},
        {u'\b', 10, false, QChar(u'\b')}, {u',', 10, false, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FiltraTecla(QChar(c.tecla), c.comprimento, c.selecao, 10), c.esperado)
            << int(c.tecla) << " " << c.comprimento;
}
