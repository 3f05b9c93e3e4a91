/*
 * Tests the program's fixed text conventions: a dot between thousands, a comma for decimals and
 * "R$" joined to the value, whatever the machine's locale. The fixture LocaleEstrangeiro switches
 * both Qt's default locale and the C library locale to a foreign one and restores them afterwards.
 * The same kFormatos table is therefore checked twice, once as the machine is and once under the
 * foreign locale. The rounding test compares FormataValor with rounding done on the decimal text
 * of each double.
 */
#include "ImpressaoQt.h"
#include "shell/Convencoes.h"
#include "shell/Datas.h"
#include "shell/NumeroDecimal.h"
#include "shell/Valores.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// One row: the value, the number of decimals shown and the exact text expected.
struct CasoFormato {
    double valor;
    int casas;
    const char* texto;
};

// Values that round to zero lose their sign: -0.0 and -0.001 at 2 decimals both show "0,00", with
// no minus.
const CasoFormato kFormatos[] = {
    {1234.56, 2, "1.234,56"},
    {0.0, 2, "0,00"},
    {-0.0, 2, "0,00"},
    {-1234.5, 2, "-1.234,50"},
    {999.0, 2, "999,00"},
    {1000.0, 2, "1.000,00"},
    {1234567890.12, 2, "1.234.567.890,12"},
    {-0.001, 2, "0,00"},
    // Display rounds half away from zero at the shown decimals.
    {1234.567, 2, "1.234,57"},
    {0.125, 2, "0,13"},
    {1234.564, 2, "1.234,56"},
    {0.99995, 2, "1,00"},
    {-2.99999, 2, "-3,00"},
    {12.3456, 4, "12,3456"},
    {1234.567, 4, "1.234,5670"},
    {0.00005, 4, "0,0001"},
    {-1234.56789, 4, "-1.234,5679"},
    {7.0, 0, "7"},
};

// The machine's conventions set to something else for the test's duration.
class LocaleEstrangeiro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so TearDown can put Qt's default locale back.
        anterior_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A null locale name gives nullptr, and "C" is kept in its place so TearDown always has a
        // name to restore.
        const char* c = std::setlocale(LC_ALL, nullptr);
        lcAnterior_ = c ? c : "C";
        // The first of these locales that the system has installed is used. If none is installed
        // the C locale stays as it was, and the tests still run.
        for (const char* nome : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "pt_BR.UTF-8"})
            if (std::setlocale(LC_ALL, nome))
                break;
    }
    void TearDown() override
    {
        QLocale::setDefault(anterior_);
        std::setlocale(LC_ALL, lcAnterior_.c_str());
        // LC_NUMERIC is forced back to "C" after the saved locale is restored, so later
        // printf-style output keeps a dot as the decimal mark.
        std::setlocale(LC_NUMERIC, "C");
    }

private:
    QLocale anterior_;
    std::string lcAnterior_;
};

void ConfereFormatos()
{
    for (const auto& c : kFormatos)
        EXPECT_EQ(FormataValor(c.valor, c.casas), QString::fromLatin1(c.texto)) << c.valor;
}

}  // namespace

TEST(FormataValor, MilharComPontoEDecimaisComVirgula) { ConfereFormatos(); }

// Whole numbers of the shown units are written without the decimal text;
// near them, far out and with other decimals the text must be the one
// rounded on the 17 written digits.
TEST(FormataValor, UnidadesInteirasIguaisAoTextoArredondado)
{
    // Reference result: the double's decimal text, rounded on that text to casas places and
    // written with a comma and a dot.
    const auto peloTexto = [](double x, int casas) {
        return NumeroDecimal::deDouble(x).arredondado(casas).texto(casas, u',', u'.');
    };
    const double bases[] = {0.01,     0.1,           0.29,           1.15,        4.35, 10.13,           999.99,
                            377818.7, 1234567890.12, 99999999999.99, 1e11 - 0.01, 1e11, 123456789012.34, 0.005,
                            2.675};
    // The offsets put values just beside and across the half-unit boundaries, for example 1.15 ±
    // 1e-9 at one decimal.
    const double desvios[] = {0, 1e-9, -1e-9, 0.00005, -0.00005, 0.004999, 0.005, 0.00499999999};
    for (int casas = 0; casas <= 6; ++casas)
        for (double base : bases)
            for (double sinal : {1.0, -1.0})
                for (double desvio : desvios) {
                    const double x = sinal * base + desvio;
                    EXPECT_EQ(FormataValor(x, casas), peloTexto(x, casas)) << std::to_string(x) << " " << casas;
                }
    // Steps of 997 give 4,013 unit counts from -2,000,000 to 2,000,000. For example, unidades 1234
    // with casas 2 gives x = 12.34.
    for (long long unidades = -2000000; unidades <= 2000000; unidades += 997)
        for (int casas = 0; casas <= 4; ++casas) {
            const double x = double(unidades) / std::pow(10.0, casas);
            EXPECT_EQ(FormataValor(x, casas), peloTexto(x, casas)) << unidades << " " << casas;
        }
}

TEST(FormataMoeda, SimboloColadoAoValor)
{
    EXPECT_EQ(FormataMoeda(1.0), "R$1,00");
    EXPECT_EQ(FormataMoeda(1234.5), "R$1.234,50");
    // For negatives the minus comes before the symbol.
    EXPECT_EQ(FormataMoeda(-2.5), "-R$2,50");
}

TEST(LeValor, TextoComConvencoesDoPrograma)
{
    struct Caso {
        const char* texto;
        std::optional<double> valor;
    };
    // Blanks around the text and an "R$" symbol are accepted. Repeated commas, an inner blank, a
    // doubled minus and empty text give no value.
    const Caso casos[] = {
        {"1.234,56", 1234.56},   {"  -1.234,5 ", -1234.5}, {"R$1.234,56", 1234.56},
        {"-R$2,50", -2.5},       {"1234", 1234.0},         {"0,1", 0.1},
        {"1,2,3", std::nullopt}, {"1 234", std::nullopt},  {"abc", std::nullopt},
        {"", std::nullopt},      {"--1", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeValor(QString::fromLatin1(c.texto)), c.valor) << c.texto;
}

TEST_F(LocaleEstrangeiro, TextosNaoMudam)
{
    ConfereFormatos();
    EXPECT_EQ(FormataData(QDate(2010, 12, 31)), "31/12/2010");
    EXPECT_EQ(LeData("31/12/2010"), QDate(2010, 12, 31));
    // Reading and rounding follow the program's conventions, not the German default set in SetUp.
    EXPECT_EQ(LeValor("1.234,56"), 1234.56);
    EXPECT_EQ(TruncaDuasCasas(10.12999), 10.13);
    EXPECT_EQ(ValorTexto("1.234,56"), 1234.56);
    EXPECT_EQ(ValorDigitado("1.234,567"), 1234.567);
}

TEST_F(LocaleEstrangeiro, FixaConvencoesDaProcesso)
{
    // FixaConvencoes replaces the foreign Qt default set in SetUp with comma decimals and dot
    // grouping.
    FixaConvencoes();
    const QLocale padrao;
    EXPECT_EQ(padrao.decimalPoint(), ",");
    EXPECT_EQ(padrao.groupSeparator(), ".");
    EXPECT_EQ(padrao.toString(1234.5, 'f', 2), "1.234,50");
    char buf[32];
    // C formatting still prints a dot, so FixaConvencoes leaves LC_NUMERIC at "C" for the whole
    // process.
    std::snprintf(buf, sizeof buf, "%.1f", 2.5);
    EXPECT_STREQ(buf, "2.5");
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
}
