// The free rules of the engine: reduction percentages, month counts, the
// FR1/FR2 factors and the exemption limits.
#include "engine/FatoresReducao.h"
#include "engine/Isencoes.h"
#include "engine/Montantes.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

QDate D(const char* texto)
{
    return texto[0] ? QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy")) : QDate();
}

TEST(PercentualReducaoLei7713, PorAnoDeAquisicao)
{
    const struct {
        const char* ano;
        double esperado;
    } casos[] = {
        {"1988", 5},   {"1987", 10}, {"1985", 20}, {"1970", 95},  {"1969", 100},
        {"1950", 100}, {"1989", 0},  {"2010", 0},  {"1900", 100},  // n ≥ 1900 is reduced to the two-digit year
        {"1899", 0},                                               // the empty date's year: no reduction
        {"85", 20},                                                // a year already written with two digits
        {"", 100},                                                 // an empty text counts as the year 0
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(PercentualReducaoLei7713(QString::fromLatin1(c.ano)), c.esperado) << c.ano;
}

TEST(ContaMeses, MesesInclusivos)
{
    const struct {
        const char* inicio;
        const char* fim;
        int esperado;
    } casos[] = {
        {"01/01/1996", "30/11/2005", 119}, {"01/12/2005", "20/08/2010", 57},
        {"29/11/2005", "30/11/2005", 1},   {"30/11/2005", "01/11/2005", 1},  // same month, any day
        {"01/12/2005", "30/11/2005", 0},                                     // start month after the end month
        {"01/01/2011", "31/12/2010", 0},   {"01/03/2011", "31/12/2010", 0},  // never negative
    };
    for (const auto& c : casos)
        EXPECT_EQ(ContaMeses(D(c.inicio), D(c.fim)), c.esperado) << c.inicio << " " << c.fim;
}

TEST(CalculaFatoresReducao, PorDatas)
{
    const struct {
        const char* alienacao;
        const char* aquisicao;
        double fr1;
        double fr2;
    } casos[] = {
        {"20/08/2010", "10/03/1990", 50.92, 18.05},  // 119 and 57 months
        {"20/08/2010", "10/03/1985", 50.92, 18.05},  // before 1996 counts from 1996
        {"20/08/2010", "", 50.92, 18.05},            // empty acquisition: from 1996
        {"20/08/2010", "29/11/2005", 0.59, 18.05},   // FR1 over November 2005 only
        {"20/08/2010", "30/11/2005", 0, 18.34},      // FR2 from the acquisition month (58)
        {"20/08/2010", "15/03/2008", 0, 9.95},       // 30 months
        {"15/06/2005", "10/03/1990", 0, 0},          // alienation up to 15/06/2005: none
        {"16/06/2005", "10/03/1990", 50.92, 0},      // later: both computed (no FR2 month yet)
        {"", "10/03/1990", 0, 0},                    // empty alienation date: the earliest
    };
    for (const auto& c : casos) {
        const FatoresReducao f = CalculaFatoresReducao(D(c.alienacao), D(c.aquisicao));
        EXPECT_DOUBLE_EQ(f.fr1, c.fr1) << c.alienacao << " " << c.aquisicao;
        EXPECT_DOUBLE_EQ(f.fr2, c.fr2) << c.alienacao << " " << c.aquisicao;
    }
}

TEST(EhPequenoValor, LimitesPorData)
{
    const struct {
        const char* baixo;
        const char* data;
        double valor;
        bool esperado;
    } casos[] = {
        {"N", "15/06/2005", 20000.00, true}, {"N", "15/06/2005", 20000.01, false}, {"N", "15/06/2005", 25000.00, false},
        {"N", "16/06/2005", 25000.00, true}, {"N", "10/03/2010", 35000.00, true},  {"N", "10/03/2010", 35000.01, false},
        {"N", "", 20000.00, true},                                                // empty date: the older limit
        {"N", "", 20000.01, false},          {"S", "10/03/2010", 100.00, false},  // the month's total is above the
                                                                                  // limit
        {"", "10/03/2010", 100.00, false},                                        // not answered
        {"n", "10/03/2010", 100.00, false},                                       // only an exact "N"
    };
    for (const auto& c : casos)
        EXPECT_EQ(EhPequenoValor(QString::fromLatin1(c.baixo), D(c.data), c.valor), c.esperado)
            << c.baixo << " " << c.data << " " << c.valor;
}

TEST(EhPequenoValorImovel, SomaAAdicaoAntesDoLimite)
{
    EXPECT_TRUE(EhPequenoValorImovel("N", D("10/03/2010"), 0, 35000.00));
    EXPECT_FALSE(EhPequenoValorImovel("N", D("10/03/2010"), 15000.00, 20000.01));
    // truncated(34999.994 + 0.00999) = 35000.00: within the limit
    EXPECT_TRUE(EhPequenoValorImovel("N", D("10/03/2010"), 0.00999, 34999.994));
}

TEST(EhUnicoImovel, RespostasELimite)
{
    const struct {
        const char* outroImovel;
        const char* outraAlienacao;
        double adicao;
        double valor;
        bool esperado;
    } casos[] = {
        {"N", "N", 0, 440000.00, true},         {"N", "N", 0, 440000.01, false},
        {"N", "N", 150000.00, 50000.00, true},  // exchange: torna + cost
        {"N", "N", 400000.00, 50000.00, false}, {"S", "N", 0, 100000.00, false},
        {"N", "S", 0, 100000.00, false},        {"N", "", 0, 100000.00, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EhUnicoImovel(c.outroImovel, c.outraAlienacao, c.adicao, c.valor), c.esperado)
            << c.outroImovel << c.outraAlienacao << " " << c.valor;
}

TEST(Montantes, ZeroSeNegativoEDivisao)
{
    EXPECT_EQ(ZeroSeNegativo(-0.01), 0);
    EXPECT_EQ(ZeroSeNegativo(0), 0);
    EXPECT_EQ(ZeroSeNegativo(12.5), 12.5);
    EXPECT_EQ(DivideOuZero(10, 0), 0);
    EXPECT_EQ(DivideOuZero(10, 4), 2.5);
}

}  // namespace
