/*
 * Tests ValidaNome. It returns true when a name is accepted; otherwise it writes the code of the
 * first failing rule into its out parameter. It also rewrites the name in place with its blanks
 * collapsed. The cases fix the order of the rules: an empty name and too many words are judged
 * before any single word, words are checked left to right, and inside a word the first offending
 * character decides.
 */
#include "ImpressaoQt.h"
#include "shell/ValidacaoNome.h"

#include <gtest/gtest.h>
#include <optional>

TEST(ValidaNome, CodigosDaPrimeiraRegraQueFalha)
{
    struct Caso {
        const char* nome;
        std::optional<CodigoMensagem> codigo;  // none: accepted
    };
    // The limits traced here: 15 words pass and 16 fail; a 20-letter word passes and 21 letters
    // fail. Three equal characters in a row fail, except a final word "III"; "IIII" and a "III" in
    // the middle still fail.
    const Caso casos[] = {
        {"JOSE DA SILVA III", std::nullopt},
        {"JOSE DA SILVA", std::nullopt},
        {"Maria d Assunção", std::nullopt},
        {"AAB", std::nullopt},
        {"Aaa", std::nullopt},  // case-sensitive: a, a, A is no repetition
        {"JOSE AAA SILVA", MsgCaracteresRepetidos},
        {"PEDRO III JUNIOR", MsgCaracteresRepetidos},
        {"JOSE DA SILVA IIII", MsgCaracteresRepetidos},
        {"JOSEEE", MsgCaracteresRepetidos},
        {"JOSE 2", MsgAlgarismosNoNome},
        {"JOSE D'AVILA", MsgCaracteresInvalidos},
        {"SILVA, JOSE", MsgCaracteresInvalidos},
        // The first offending character from the left decides.
        {"JOSE 2 D'AVILA", MsgAlgarismosNoNome},
        {"JOSE D'AVILA 2", MsgCaracteresInvalidos},
        {"", MsgNomeVazio},
        {"    ", MsgNomeVazio},
        {"A B C D E F G H I J K L M N O", std::nullopt},
        {"A B C D E F G H I J K L M N O P", MsgNomeComMuitasPartes},
        {"ABCDEFGHIJKLMNOPQRST", std::nullopt},
        {"ABCDEFGHIJKLMNOPQRSTU", MsgPalavraLonga},
        // Words are checked in order; the too-long first word decides.
        {"ABCDEFGHIJKLMNOPQRSTU AAA", MsgPalavraLonga},
        {"AAA ABCDEFGHIJKLMNOPQRSTU", MsgCaracteresRepetidos},
        // Too many words wins over a bad word.
        {"AAA B C D E F G H I J K L M N O P", MsgNomeComMuitasPartes},
    };
    for (const auto& c : casos) {
        QString nome = QString::fromUtf8(c.nome);
        // This value is only compared when a refusal is expected, so it needs no meaningful start
        // value.
        CodigoMensagem codigo{};
        // The return value must be true exactly when the case expects no code.
        EXPECT_EQ(ValidaNome(nome, codigo), !c.codigo) << c.nome;
        if (c.codigo) {
            EXPECT_EQ(codigo, *c.codigo) << c.nome;
        }
    }
}

TEST(ValidaNome, NormalizaBrancosNoProprioNome)
{
    struct Caso {
        const char* digitado;
        const char* normalizado;
    };
    // Leading and trailing blanks are cut, inner runs become one space, and a tab counts as blank.
    // A name of only blanks becomes empty.
    const Caso casos[] = {
        {"  JOSE   DA  SILVA  ", "JOSE DA SILVA"},
        {"JOSE\t", "JOSE"},
        {" JOSE  2 ", "JOSE 2"},  // normalised also when refused
        {"   ", ""},
    };
    for (const auto& c : casos) {
        QString nome = QString::fromUtf8(c.digitado);
        CodigoMensagem codigo{};
        // The return value is ignored here; only the in-place rewrite is checked, including for
        // refused names.
        ValidaNome(nome, codigo);
        EXPECT_EQ(nome, QString::fromUtf8(c.normalizado)) << c.digitado;
    }
}
