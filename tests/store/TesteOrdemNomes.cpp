// The order of people's names: the rule itself, SQL reading CONTRIBU by the
// name index, and a row written through a table object landing where a
// fresh read puts it.
#include "DadosStore.h"

#include "shell/Configuracao.h"
#include "store/Contribuintes.h"
#include "store/OrdemNomes.h"

#include <algorithm>
#include <random>

namespace {

int Sinal(int c) { return (c > 0) - (c < 0); }

class OrdemNomes : public DadosStore { };

// Names in the order a Portuguese reader expects them.
const QStringList kEmOrdem = {
    "ANA",  "ana",    "Ângela",         "ÂNGELA MARIA",    "angelo", "Beatriz", "Édson",  "EDUARDO", "ÉRICO",
    "Íris", "Isabel", "João Conceição", "JOÃO DOS ARAÚJO", "JOSÉ",   "José",    "Josefa", "Zé",      "ZULMIRA",
};

}  // namespace

TEST(ComparaNomes, CasosDeLeitor)
{
    struct Caso {
        const char* a;
        const char* b;
        int sinal;
    };
    const Caso casos[] = {
        {"João Conceição", "JOÃO DOS ARAÚJO", -1},  // letters first: "c" before "d"
        {"Ângela", "Zulmira", -1},                  // an accented capital is no longer after "Z"
        {"ÉRICO", "EDUARDO", 1},
        {"Maria", "Maria Aparecida", -1},          // a name before its longer form
        {"MARIA DA SILVA", "maria da silva", -1},  // case breaks the tie only
        {"Jose", "José", -1},                      // and the accent
        {"José", "José", 0},                       // equal only when the same text
        {"JOSE  SILVA", "JOSE SILVA", -1},         // blanks count
        {"", "A", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Sinal(ComparaNomes(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.sinal);
        EXPECT_EQ(Sinal(ComparaNomes(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.sinal);
    }
}

// The taxpayers in whatever order they were entered come back in the
// readers' order, through SQL and through every list that reads them.
TEST_F(OrdemNomes, ContribuintesListadosNaOrdemDoLeitor)
{
    QStringList embaralhados = kEmOrdem;
    std::shuffle(embaralhados.begin(), embaralhados.end(), std::mt19937(11));
    for (int i = 0; i < embaralhados.size(); ++i)
        insere("CONTRIBU", {{"NR_CPF", QStringLiteral("%1").arg(10000000000LL + i)}, {"NM_NOME", embaralhados[i]}});
    DefineDiretorioDados(dir());
    QStringList lidos;
    for (const Contribuinte& c : ListaContribuintes())
        lidos << c.nome;
    EXPECT_EQ(lidos, kEmOrdem);
}

// A row written through a table object in name order is placed among the
// rows in memory by the same rule SQL uses: the object's list equals a
// fresh read after every write.
TEST_F(OrdemNomes, GravacaoFicaNoLugarDaLeitura)
{
    for (int i = 0; i < kEmOrdem.size(); i += 2)
        insere("CONTRIBU", {{"NR_CPF", QStringLiteral("%1").arg(20000000000LL + i)}, {"NM_NOME", kEmOrdem[i]}});
    auto t = abre("CONTRIBU");
    t->defineNomeIndice("Nom_Cont");
    for (int i = 1; i < kEmOrdem.size(); i += 2) {
        SCOPED_TRACE(kEmOrdem[i].toStdString());
        t->acrescenta();
        t->campo("NR_CPF").defineTexto(QStringLiteral("%1").arg(20000000000LL + i));
        t->campo("NM_NOME").defineTexto(kEmOrdem[i]);
        t->grava();
        EXPECT_EQ(t->campo("NM_NOME").comoTexto(), kEmOrdem[i]);
        QStringList naMemoria;
        for (t->primeiro(); !t->fim(); t->proximo())
            naMemoria << t->campo("NM_NOME").comoTexto();
        auto fresca = abre("CONTRIBU");
        fresca->defineNomeIndice("Nom_Cont");
        QStringList lidos;
        for (fresca->primeiro(); !fresca->fim(); fresca->proximo())
            lidos << fresca->campo("NM_NOME").comoTexto();
        EXPECT_EQ(naMemoria, lidos);
    }
    QStringList todos;
    for (t->primeiro(); !t->fim(); t->proximo())
        todos << t->campo("NM_NOME").comoTexto();
    EXPECT_EQ(todos, kEmOrdem);
}
