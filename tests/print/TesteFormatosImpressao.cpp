// The small rules of the printed pages: documents, alignment, due dates.
#include "ImpressaoQt.h"
#include "print/Darf.h"
#include "print/FormatosImpressao.h"

#include <gtest/gtest.h>

namespace {

TEST(FormataCpfCnpjImpressao, CpfCnpjCurtosELongos)
{
    const struct {
        QString texto;
        QString impresso;
    } casos[] = {
        {"11144477735", "111.444.777-35"},
        {"11222333000181", "11.222.333/0001-81"},
        {"", " "},
        {"1", " "},
        {"12", "12..-"},  // marks past the end are appended
        {"123456", "123.456.-"},
        {"123456789012345678", "12.345.678/9012-34"},  // cut to 18
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormataCpfCnpjImpressao(c.texto), c.impresso) << c.texto.toStdString();
}

TEST(AlinhaDireita, CompletaAEsquerdaENuncaCorta)
{
    EXPECT_EQ(AlinhaDireita("1.500,00", 17), QString(9, u' ') + "1.500,00");
    EXPECT_EQ(AlinhaDireita("123", 3), "123");
    EXPECT_EQ(AlinhaDireita("12345", 3), "12345");
    EXPECT_EQ(ValorImpresso(1234567.891), "     1.234.567,89");
    EXPECT_EQ(PercentualImpresso(50.92), " 50,92");
    // The narrower columns of a participation's tax, and the percentages
    // listed with their sign among amounts or in a percentage column.
    EXPECT_EQ(ValorImpresso(7164.82, 12), "    7.164,82");
    EXPECT_EQ(ValorImpresso(123456789.01, 12), "123.456.789,01");
    EXPECT_EQ(PercentualComSinalImpresso(20, 17, 0), QString(14, u' ') + "20%");
    EXPECT_EQ(PercentualComSinalImpresso(50.92, 17), QString(11, u' ') + "50,92%");
    EXPECT_EQ(PercentualComSinalImpresso(7.5, 6), " 7,50%");
    EXPECT_EQ(PercentualComSinalImpresso(100, 6), "100,00%");
}

TEST(VencimentoDarf, UltimoDiaUtilDoMesSeguinte)
{
    const char* const esperados[] = {"26/02/2010", "31/03/2010", "30/04/2010", "31/05/2010",
                                     "30/06/2010", "30/07/2010", "31/08/2010", "30/09/2010",
                                     "29/10/2010", "30/11/2010", "30/12/2010", "31/01/2011"};
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(VencimentoDarf(mes), QString::fromLatin1(esperados[mes - 1])) << mes;
    EXPECT_EQ(VencimentoDarf(0), "");
    EXPECT_EQ(VencimentoDarf(13), "");
}

}  // namespace
