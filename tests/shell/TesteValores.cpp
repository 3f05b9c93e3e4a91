/*
 * Checks the shell's number helpers against fixed tables of inputs and expected outputs.
 * TruncaDuasCasas is held to rounding at the fourth decimal and then cutting at the second, using
 * NumeroDecimal's decimal text as the reference. LimpaNumero, ValorTexto and ValorDigitado turn
 * typed Brazilian-style text ("." for thousands, "," for decimals) into numbers. Where input is
 * out of range or invalid, a MensagensGravadas recorder catches the one message box shown before
 * AbortoSilencioso is thrown. ZerosAEsquerda and IguaisAproximado get small boundary tables.
 */
#include "ImpressaoQt.h"
#include "shell/Erros.h"
#include "shell/NumeroDecimal.h"
#include "shell/Valores.h"

#include "MensagensGravadas.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct CasoNumero {
    double entrada;
    double esperado;
};

struct CasoTexto {
    const char* entrada;
    const char* esperado;
};

}  // namespace

TEST(TruncaDuasCasas, ArredondaNaQuartaCasaECortaNaSegunda)
{
    // The products 4.35 * 100 and 1.15 * 3 land just off their decimal values in binary, yet must
    // still come out as 435.00 and 3.45. -0.999951 rounds to -1.0000, so it carries into the units
    // digit.
    const CasoNumero casos[] = {
        {10.12999, 10.13},
        {10.125, 10.12},
        {-10.125, -10.12},
        {-10.12999, -10.13},
        {0.005, 0.00},
        {2.99999, 3.00},
        // Held as 2.99994999…98 but written 2.9999500000000001 with 17 digits.
        {2.99995, 3.00},
        // Written 12345678.999949999: the fifth decimal is 4, no carry.
        {12345678.99995, 12345678.99},
        {1.005, 1.00},
        {0.00005, 0.00},
        {0.00004999, 0.00},
        {-0.999951, -1.00},
        {377818.69999999995, 377818.70},
        {1234567890.125, 1234567890.12},
        {1234567890.12999, 1234567890.13},
        {-1234567890.12999, -1234567890.13},
        {999999999.995, 999999999.99},
        {99999999999.99, 99999999999.99},
        {4.35 * 100, 435.00},
        {1.15 * 3, 3.45},
        {123.0, 123.0},
        {1e20, 1e20},
        {0.0, 0.0},
    };
    // std::to_string prints six decimals, which is enough to tell the failing case apart in most
    // rows.
    for (const auto& c : casos)
        EXPECT_EQ(TruncaDuasCasas(c.entrada), c.esperado) << std::to_string(c.entrada);
}

// Figures already in whole cents come back as they are without the decimal
// text; near them, and far out, the result must still be the text's.
TEST(TruncaDuasCasas, CentavosInteirosIguaisAoCalculoPeloTexto)
{
    // The bases run from one cent up to 1e11 - 0.01, so both small values and ones with few spare
    // binary digits are covered.
    const double bases[] = {0.01, 0.1, 0.29, 1.15, 4.35, 10.13, 377818.7, 1234567890.12, 99999999999.99, 1e11 - 0.01};
    // The offsets sit on either side of the fourth-decimal half-way point. For example, 10.13 +
    // 0.004999 = 10.134999 rounds to 10.1350 and is cut back to 10.13, while ±0.00005 can tip the
    // fourth decimal up or leave it.
    const double desvios[] = {0, 1e-9, -1e-9, 0.00005, -0.00005, 0.004999, 0.00499999999};
    for (double base : bases)
        for (double sinal : {1.0, -1.0})
            for (double desvio : desvios) {
                // The offset is added after the sign is applied, so for negative bases it moves
                // the value toward zero rather than away from it.
                const double x = sinal * base + desvio;
                const double peloTexto = NumeroDecimal::deDouble(x).arredondado(4).cortado(2).paraDouble();
                EXPECT_EQ(TruncaDuasCasas(x), peloTexto) << std::to_string(x);
            }
    // Stepping by 7 cents from -1000.00 to 1000.00 reaches many different cent endings without
    // running all 200001 values.
    for (long long centavos = -100000; centavos <= 100000; centavos += 7) {
        const double x = double(centavos) / 100;
        EXPECT_EQ(TruncaDuasCasas(x), x) << centavos;
        EXPECT_EQ(TruncaDuasCasas(x), NumeroDecimal::deDouble(x).arredondado(4).cortado(2).paraDouble()) << centavos;
    }
}

TEST(TruncaDuasCasas, ZeroNegativoViraZero)
{
    // -0.001 rounds to -0.0010 and is cut to -0.00. The test needs the sign bit cleared, not just
    // a value equal to zero.
    for (double x : {-0.0, -0.001, -0.00004})
        EXPECT_FALSE(std::signbit(TruncaDuasCasas(x))) << x;
}

TEST(TruncaDuasCasas, NaoFinitosPassamIntactos)
{
    // NaN and infinity come back unchanged rather than passing through the decimal path.
    EXPECT_TRUE(std::isnan(TruncaDuasCasas(std::nan(""))));
    EXPECT_EQ(TruncaDuasCasas(INFINITY), INFINITY);
}

// A minus sign is kept only in front ("12-3" gives "123", "--5" gives "-5"). The first comma
// becomes "." and later commas are dropped, but the digits after them are kept ("1,2,3" gives
// "1.23"). Digits past the second decimal are cut. A lone sign or separator gives "".
TEST(LimpaNumero, GuardaSinalDigitosEPrimeiraVirgula)
{
    // The limits differ by sign: 99999999999,99 passes, but the largest negative allowed here has
    // one integer digit fewer.
    const CasoTexto casos[] = {
        {"1.234,56", "1234.56"},
        {"R$ 1.234,567", "1234.56"},
        {"-12,3", "-12.3"},
        {"12-3", "123"},
        {"--5", "-5"},
        {"1,2,3", "1.23"},
        {"1,", "1"},
        {",5", ".5"},
        {"  7 ", "7"},
        {"", ""},
        {"abc", ""},
        {"-", ""},
        {",", ""},
        {"-,", ""},
        {"1e5", "15"},
        {"99999999999,99", "99999999999.99"},
        {"-9999999999,99", "-9999999999.99"},
        // Without a separator collecting stops at 18 characters.
        {"000000000000000000123", "000000000000000000"},
        {"-00000000000000000123", "-00000000000000000"},
    };
    // A single recorder covers every case, because none of them may show a message.
    MensagensGravadas mensagens;
    for (const auto& c : casos)
        EXPECT_EQ(LimpaNumero(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado)) << c.entrada;
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
}

// Both "100000000000" and "-10000000000" sit exactly one unit past the largest values that
// LimpaNumero, GuardaSinalDigitosEPrimeiraVirgula accepts.
TEST(LimpaNumero, ForaDosLimitesAvisaEAborta)
{
    const char* casos[] = {
        "100000000000", "100.000.000.000,00", "-10000000000", "123456789012345678", "1000000000000000000000",
    };
    for (const char* c : casos) {
        // A fresh recorder for each case makes the count of exactly one message hold for that
        // input alone.
        MensagensGravadas mensagens;
        EXPECT_THROW(LimpaNumero(QString::fromUtf8(c)), AbortoSilencioso) << c;
        ASSERT_EQ(mensagens.mostradas.size(), 1) << c;
        EXPECT_EQ(mensagens.mostradas[0].tipo, TipoCaixa::Aviso);
        EXPECT_EQ(mensagens.mostradas[0].texto, QString::fromUtf8(kTextoValorExcede));
    }
}

// Text that gives no number becomes 0.0 with no error, unlike ValorDigitado.
TEST(ValorTexto, ConverteOuDaZero)
{
    EXPECT_EQ(ValorTexto("1.234,56"), 1234.56);
    EXPECT_EQ(ValorTexto("-0,5"), -0.5);
    EXPECT_EQ(ValorTexto("x"), 0.0);
    EXPECT_EQ(ValorTexto(""), 0.0);
}

TEST(ValorDigitado, GuardaQuatroCasasCortando)
{
    struct Caso {
        const char* digitado;
        double guardado;
    };
    const Caso casos[] = {
        {"1.234,567", 1234.567},
        {"1.234,56789", 1234.5678},
        {"0,00009", 0.0},
        {"1,23456", 1.2345},
        {"1234", 1234.0},
        {"1.234", 1234.0},
        // "." is always the thousands separator.
        {"12.50", 1250.0},
        {"  42,1 ", 42.1},
        {"+3,5", 3.5},
        {"", 0.0},
        {"   ", 0.0},
        {"-0", 0.0},
        {"0,99999999999999999", 0.9999},
        {"999.999.999,99", 999999999.99},
        {"999.999.999,9999", 999999999.9999},
        {"4,35", 4.35},
        {"1,15", 1.15},
    };
    MensagensGravadas mensagens;
    for (const auto& c : casos)
        EXPECT_EQ(ValorDigitado(QString::fromUtf8(c.digitado)), c.guardado) << c.digitado;
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
}

TEST(ValorDigitado, RecusasMostramMensagemEAbortam)
{
    struct Caso {
        const char* digitado;
        TipoCaixa tipo;
        QString texto;
    };
    // The excess text is shared with LimpaNumero's refusals through kTextoValorExcede.
    const QString excede = QString::fromUtf8(kTextoValorExcede);
    const QString negativo = QString::fromUtf8("Este campo não aceita valor negativo.");
    // "-100.000.000,00" expects the excess message, not the negative one. Invalid input is quoted
    // back exactly as typed.
    const Caso casos[] = {
        {"1.000.000.000,00", TipoCaixa::Aviso, excede},
        {"1000000000", TipoCaixa::Aviso, excede},
        // Written in full: never the exponent form that would lose digits.
        {"1000000000000000000", TipoCaixa::Aviso, excede},
        {"-5", TipoCaixa::Aviso, negativo},
        {"-0,001", TipoCaixa::Aviso, negativo},
        {"-100.000.000,00", TipoCaixa::Aviso, excede},
        {"12a", TipoCaixa::Aviso, QString::fromUtf8("\"12a\" não é um valor válido")},
        {"1,2,3", TipoCaixa::Aviso, QString::fromUtf8("\"1,2,3\" não é um valor válido")},
        {"1e5", TipoCaixa::Aviso, QString::fromUtf8("\"1e5\" não é um valor válido")},
    };
    for (const auto& c : casos) {
        MensagensGravadas mensagens;
        EXPECT_THROW(ValorDigitado(QString::fromUtf8(c.digitado)), AbortoSilencioso) << c.digitado;
        ASSERT_EQ(mensagens.mostradas.size(), 1) << c.digitado;
        EXPECT_EQ(mensagens.mostradas[0].tipo, c.tipo) << c.digitado;
        EXPECT_EQ(mensagens.mostradas[0].texto, c.texto) << c.digitado;
    }
}

// Short numbers are padded with zeros and long ones keep only their rightmost digits: 123 at width
// 2 gives "23", and width 0 gives "".
TEST(ZerosAEsquerda, CompletaOuCortaAEsquerda)
{
    struct Caso {
        qint64 numero;
        int largura;
        const char* esperado;
    };
    const Caso casos[] = {
        {7, 2, "07"}, {123, 2, "23"}, {0, 3, "000"}, {45, 2, "45"}, {5, 0, ""}, {2010, 4, "2010"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ZerosAEsquerda(c.numero, c.largura), QString::fromLatin1(c.esperado)) << c.numero << "," << c.largura;
}

// The cut-off sits between a difference of 9e-7, which counts as equal, and 1.1e-6, which does
// not. The values -1.0 and 1.0 differ by 2, so only the magnitude of the difference counts, not
// the sign of either value.
TEST(IguaisAproximado, LimiteDeUmMilionesimo)
{
    EXPECT_TRUE(IguaisAproximado(1.0, 1.0000009));
    EXPECT_TRUE(IguaisAproximado(0.1 + 0.2, 0.3));
    EXPECT_FALSE(IguaisAproximado(1.0, 1.0000011));
    EXPECT_FALSE(IguaisAproximado(-1.0, 1.0));
}
