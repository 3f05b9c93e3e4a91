#include "ImpressaoQt.h"
#include "shell/ValidacaoNome.h"

#include <gtest/gtest.h>

TEST(ValidaNome, CodigosDaPrimeiraRegraQueFalha)
{
    struct Caso {
        const char* nome;
        int codigo;
    };
    const Caso casos[] = {
        {"JOSE DA SILVA III", 0},
        {"JOSE DA SILVA", 0},
        {"Maria d Assunção", 0},
        {"AAB", 0},
        {"Aaa", 0},  // case-sensitive: a, a, A is no repetition
        {"JOSE AAA SILVA", 46},
        {"PEDRO III JUNIOR", 46},
        {"JOSE DA SILVA IIII", 46},
        {"JOSEEE", 46},
        {"JOSE 2", 47},
        {"JOSE D'AVILA", 49},
        {"SILVA, JOSE", 49},
        // The first offending character from the left decides.
        {"JOSE 2 D'AVILA", 47},
        {"JOSE D'AVILA 2", 49},
        {"", 42},
        {"    ", 42},
        {"A B C D E F G H I J K L M N O", 0},
        {"A B C D E F G H I J K L M N O P", 43},
        {"ABCDEFGHIJKLMNOPQRST", 0},
        {"ABCDEFGHIJKLMNOPQRSTU", 45},
        // Words are checked in order; the too-long first word decides.
        {"ABCDEFGHIJKLMNOPQRSTU AAA", 45},
        {"AAA ABCDEFGHIJKLMNOPQRSTU", 46},
        // Too many words wins over a bad word.
        {"AAA B C D E F G H I J K L M N O P", 43},
    };
    for (const auto& c : casos) {
        QString nome = QString::fromUtf8(c.nome);
        int codigo = -1;
        EXPECT_EQ(ValidaNome(nome, codigo), c.codigo == 0) << c.nome;
        EXPECT_EQ(codigo, c.codigo) << c.nome;
    }
}

TEST(ValidaNome, NormalizaBrancosNoProprioNome)
{
    struct Caso {
        const char* digitado;
        const char* normalizado;
    };
    const Caso casos[] = {
        {"  JOSE   DA  SILVA  ", "JOSE DA SILVA"},
        {"JOSE\t", "JOSE"},
        {" JOSE  2 ", "JOSE 2"},  // normalised also when refused
        {"   ", ""},
    };
    for (const auto& c : casos) {
        QString nome = QString::fromUtf8(c.digitado);
        int codigo = -1;
        ValidaNome(nome, codigo);
        EXPECT_EQ(nome, QString::fromUtf8(c.normalizado)) << c.digitado;
    }
}
