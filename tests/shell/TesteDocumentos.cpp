/*
 * Tests the checks of Brazilian document numbers. A CPF has eleven digits, two check digits and a
 * list of refused numbers. A CNPJ has fourteen digits and a CEP has eight. SoDigitos is tested
 * too. The validators accept bare digits only, so typed punctuation must first be removed with
 * SemPontuacao.
 */
#include "ImpressaoQt.h"
#include "shell/Textos.h"
#include "shell/ValidacaoDocumentos.h"

#include <gtest/gtest.h>

namespace {

// One row: the input text and whether it must be accepted.
struct Caso {
    const char* texto;
    bool valido;
};

}  // namespace

TEST(ValidaCpf, DigitosVerificadoresELista)
{
    const Caso casos[] = {
        {"11144477735", true},
        {"52998224725", true},
        {"11144477736", false},  // second check digit wrong
        {"11144477725", false},  // first check digit wrong
        // Digits that check but are on the list of refused CPFs.
        {"11111111111", false},
        {"00000000191", false},
        {"00000000000", false},
        {"99999999999", false},
        {"1114447773", false},
        {"111444777350", false},
        {"", false},
        // Only the eleven digits themselves: no punctuation, blanks or signs.
        {"111.444.777-35", false},
        {" 1144477735", false},
        {"1114447773 ", false},
        {"+1144477735", false},
        {"-1144477735", false},
        {"1114447773a", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCpf(QString::fromLatin1(c.texto)), c.valido) << c.texto;
}

TEST(ValidaCpf, FormaDigitadaSemPontuacao)
{
    // Once SemPontuacao strips the dots and dash, the typed form is checked like the bare digits,
    // and it is still refused when the number is on the list.
    EXPECT_TRUE(ValidaCpf(SemPontuacao("111.444.777-35")));
    EXPECT_FALSE(ValidaCpf(SemPontuacao("111.111.111-11")));
    EXPECT_FALSE(ValidaCpf(SemPontuacao("000.000.001-91")));
}

TEST(ValidaCnpj, DigitosVerificadores)
{
    // "11222333000182" changes the second check digit and "11222333000191" the first, so both
    // fail.
    const Caso casos[] = {
        {"11222333000181", true},  {"11444777000161", true},  {"11222333000182", false},  {"11222333000191", false},
        {"00000000000000", false}, {"1122233300018", false},  {"112223330001810", false}, {"11.222.333/0001-81", false},
        {" 1222333000181", false}, {"-1222333000181", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCnpj(QString::fromLatin1(c.texto)), c.valido) << c.texto;
    EXPECT_TRUE(ValidaCnpj(SemPontuacao("11.222.333/0001-81")));
}

TEST(ValidaCepTexto, OitoDigitos)
{
    const Caso casos[] = {
        {"70040906", true},  {"7004090", false},  {"700409060", false},
        {"70040-90", false}, {"7004090 ", false}, {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCepTexto(QString::fromLatin1(c.texto)), c.valido) << c.texto;
}

TEST(SoDigitos, SoAlgarismosAscii)
{
    // Empty text passes, because it has no character that is not a digit.
    EXPECT_TRUE(SoDigitos(""));
    EXPECT_TRUE(SoDigitos("0123456789"));
    EXPECT_FALSE(SoDigitos("12 3"));
    EXPECT_FALSE(SoDigitos("-1"));
    // Only ASCII 0 to 9 count, so other Unicode digits are rejected.
    EXPECT_FALSE(SoDigitos(QString::fromUtf8("١٢")));  // Arabic-Indic digits
}
