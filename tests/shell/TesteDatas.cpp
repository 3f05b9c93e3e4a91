/*
 * Tests reading, checking and writing of dd/mm/yyyy dates, and the helper for a date typed into a
 * mask. The LeData table shows the rule for short years: 0 to 10 become 2000 to 2010, 11 to 99
 * become 1911 to 1999, and four-digit years stay as typed. MensagensGravadas records the message
 * boxes shown, so the test can check a warning's type and text.
 */
#include "ImpressaoQt.h"
#include "shell/Datas.h"
#include "shell/Erros.h"

#include "MensagensGravadas.h"

#include <gtest/gtest.h>

TEST(LeData, DiaMesAnoComRegraDoAno)
{
    struct Caso {
        const char* texto;
        QDate data;  // invalid: not a date
    };
    // A single-digit year follows the same rule: "15/03/5" is year 5, which becomes 2005, while
    // "15/03/11" becomes 1911.
    const Caso casos[] = {
        {"15/03/2005", QDate(2005, 3, 15)},
        {"15/03/05", QDate(2005, 3, 15)},
        {"15/03/5", QDate(2005, 3, 15)},
        {"15/03/10", QDate(2010, 3, 15)},
        {"15/03/11", QDate(1911, 3, 15)},
        {"15/03/95", QDate(1995, 3, 15)},
        {"15/03/00", QDate(2000, 3, 15)},
        // A year typed in full is kept as typed.
        {"15/03/1805", QDate(1805, 3, 15)},
        {"15/03/1910", QDate(1910, 3, 15)},
        {"15/03/1905", QDate(1905, 3, 15)},
        {"31/12/2010", QDate(2010, 12, 31)},
        {"1/2/2010", QDate(2010, 2, 1)},
        {"15/03/05  ", QDate(2005, 3, 15)},  // what a 10-character mask leaves
        {"29/02/2008", QDate(2008, 2, 29)},
        {"29/02/2010", QDate()},
        {"31/04/2010", QDate()},
        {"00/01/2010", QDate()},
        {"15/13/2010", QDate()},
        {"15/03/0000", QDate()},
        {"15/03/20100", QDate()},
        {"15/03", QDate()},
        {"15-03-2010", QDate()},
        {"2010/03/15", QDate()},
        {"15/0a/2010", QDate()},
        {"15/-3/2010", QDate()},
        {"  /  /    ", QDate()},
        {"", QDate()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeData(QString::fromLatin1(c.texto)), c.data) << c.texto;
}

TEST(DataValida, MascaraVaziaEDatasInvalidas)
{
    EXPECT_TRUE(DataValida("15/03/2005"));
    EXPECT_FALSE(DataValida(""));
    // A blank mask counts as invalid with either a two-digit or a four-digit year part.
    EXPECT_FALSE(DataValida("  /  /  "));
    EXPECT_FALSE(DataValida("  /  /    "));
    EXPECT_FALSE(DataValida("32/01/2010"));
}

TEST(FormataData, SempreDdMmAaaa)
{
    EXPECT_EQ(FormataData(QDate(2010, 12, 31)), "31/12/2010");
    EXPECT_EQ(FormataData(QDate(2005, 3, 5)), "05/03/2005");
    // Years below 1000 are padded to four digits.
    EXPECT_EQ(FormataData(QDate(190, 1, 1)), "01/01/0190");
    // An invalid QDate is written as empty text.
    EXPECT_EQ(FormataData(QDate()), "");
}

TEST(DataDigitada, MascaraVaziaLimpaInvalidaMostraMensagem3)
{
    MensagensGravadas mensagens;
    // A blank mask or empty text means "no date" and shows no message.
    EXPECT_EQ(DataDigitada("  /  /    "), std::nullopt);
    EXPECT_EQ(DataDigitada(""), std::nullopt);
    EXPECT_EQ(DataDigitada("15/03/05"), QDate(2005, 3, 15));
    EXPECT_TRUE(mensagens.mostradas.isEmpty());

    // An impossible date shows exactly one warning box and then throws AbortoSilencioso.
    EXPECT_THROW(DataDigitada("31/02/2010"), AbortoSilencioso);
    ASSERT_EQ(mensagens.mostradas.size(), 1);
    EXPECT_EQ(mensagens.mostradas[0].tipo, TipoCaixa::Aviso);
    EXPECT_EQ(mensagens.mostradas[0].texto,
              QString::fromUtf8("Data inválida: este campo deverá ser preenchido com dd/mm/aaaa. "
                                "Exemplo: 16/07/1959."));
}
