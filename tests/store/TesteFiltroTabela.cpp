/*
 * Tests FiltroTabela, which reads the restricted filter language tables accept: comparisons of a
 * field, an operator and a value joined by AND, where a doubled quote inside a quoted value stands
 * for one quote. The pure tests check how text splits into comparisons, which texts are refused
 * with "Filtro inválido" plus the text, and that ValorFiltro and the FiltroDoContribuinte builder
 * produce text that reads back to the same comparisons. The DadosStore tests check which rows a
 * filter selects, how empty and numeric values compare, when a filter takes effect and that a
 * refused filter leaves the previous one in force.
 */
#include "DadosStore.h"

#include "shell/Erros.h"
#include "store/Esquema.h"
#include "store/FiltroContribuinte.h"
#include "store/FiltroTabela.h"

namespace {

// One expected reading, as parallel lists with one entry per comparison in text order.
struct CasoAnalise {
    const char* texto;
    QStringList campos;
    QStringList operadores;
    QStringList valores;
};

}  // namespace

TEST(FiltroTabela, FormasDoPrograma)
{
    // Lower-case field names and a lower-case and are accepted, and field names are kept as
    // written. Unquoted numbers, a doubled quote and an empty quoted value are also accepted.
    const CasoAnalise casos[] = {
        {"NR_CPF = '12345678909'", {"NR_CPF"}, {"="}, {"12345678909"}},
        {"NR_CPF = '12345678909' AND NR_ITEM = '03'", {"NR_CPF", "NR_ITEM"}, {"=", "="}, {"12345678909", "03"}},
        {"NR_CPF = '12345678909' AND CD_NATUR = '1' AND NR_ITEM = '03'",
         {"NR_CPF", "CD_NATUR", "NR_ITEM"},
         {"=", "=", "="},
         {"12345678909", "1", "03"}},
        {"NR_CPF = '12345678909' AND NR_ITEM = '03' AND NR_ANO = '1985'",
         {"NR_CPF", "NR_ITEM", "NR_ANO"},
         {"=", "=", "="},
         {"12345678909", "03", "1985"}},
        {"SG_UF = 'SP'", {"SG_UF"}, {"="}, {"SP"}},
        {"nr_cpf='1' and NR_ITEM<>'2'", {"nr_cpf", "NR_ITEM"}, {"=", "<>"}, {"1", "2"}},
        {"QT_ALIEN >= 10 AND VR_PONDER < 2.5", {"QT_ALIEN", "VR_PONDER"}, {">=", "<"}, {"10", "2.5"}},
        {"NM_NOME = 'D''AVILA'", {"NM_NOME"}, {"="}, {"D'AVILA"}},
        {"NM_NOME > ''", {"NM_NOME"}, {">"}, {""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const FiltroTabela f = FiltroTabela::analisa(QString::fromUtf8(c.texto));
        QStringList campos, operadores, valores;
        for (const auto& comp : f.comparacoes()) {
            campos << comp.campo;
            operadores << comp.operador;
            valores << comp.valor;
        }
        EXPECT_EQ(campos, c.campos);
        EXPECT_EQ(operadores, c.operadores);
        EXPECT_EQ(valores, c.valores);
    }
    // Empty or blank text gives an empty filter rather than an error.
    EXPECT_TRUE(FiltroTabela::analisa("").vazio());
    EXPECT_TRUE(FiltroTabela::analisa("   ").vazio());
}

TEST(FiltroTabela, TextosMalFormadosRecusados)
{
    // The refused texts are missing parts, an unclosed quote, ==, a bare word as value, OR, a
    // dangling or missing AND, a semicolon, LIKE and parentheses.
    const char* casos[] = {
        "NR_CPF",
        "NR_CPF =",
        "NR_CPF = '123",
        "NR_CPF == '1'",
        "NR_CPF = abc",
        "= '1'",
        "NR_CPF = '1' OR NR_ITEM = '2'",
        "NR_CPF = '1' AND",
        "NR_CPF = '1' NR_ITEM = '2'",
        "NR_CPF = '1'; DROP TABLE CONTRIBU",
        "NR_CPF LIKE '1%'",
        "(NR_CPF = '1')",
    };
    for (const char* texto : casos) {
        SCOPED_TRACE(texto);
        const QString erro = TextoDoErro([&] { FiltroTabela::analisa(QString::fromUtf8(texto)); });
        // The message must both start with the prefix and quote the refused text.
        EXPECT_TRUE(erro.startsWith("Filtro inválido") && erro.contains(QString::fromUtf8(texto)))
            << erro.toStdString();
    }
}

TEST(FiltroTabela, ValorFiltroDobraAspas)
{
    // ValorFiltro wraps the value in quotes and doubles each quote inside it.
    EXPECT_EQ(ValorFiltro("O'HARA"), "'O''HARA'");
    const FiltroTabela f = FiltroTabela::analisa("NM_NOME = " + ValorFiltro("O'HARA"));
    EXPECT_EQ(f.comparacoes().first().valor, "O'HARA");
}

// A filter built from values has the text that reads back into the same
// comparisons, whatever the values hold.
TEST(FiltroTabela, MontadoComValoresLeDeVoltaIgual)
{
    // FiltroDoContribuinte starts with NR_CPF = value, and com appends comparisons joined by AND.
    // X' OR '1'='1 becomes 'X'' OR ''1''=''1', so it stays a single value.
    const FiltroTabela f = FiltroDoContribuinte("X' OR '1'='1").com("NR_ITEM", "<>", "").com("NR_ANO", ">=", "1985");
    EXPECT_EQ(f.texto(), "NR_CPF = 'X'' OR ''1''=''1' AND NR_ITEM <> '' AND NR_ANO >= '1985'");
    const FiltroTabela lido = FiltroTabela::analisa(f.texto());
    ASSERT_EQ(lido.comparacoes().size(), f.comparacoes().size());
    for (qsizetype i = 0; i < f.comparacoes().size(); ++i) {
        EXPECT_EQ(lido.comparacoes()[i].campo, f.comparacoes()[i].campo);
        EXPECT_EQ(lido.comparacoes()[i].operador, f.comparacoes()[i].operador);
        EXPECT_EQ(lido.comparacoes()[i].valor, f.comparacoes()[i].valor);
        // citado is set on every comparison, because the builder quotes every value, even 1985.
        EXPECT_TRUE(lido.comparacoes()[i].citado);
    }
}

// Three taxpayers, the third with no name, and three quota rows, all for the first CPF.
class FiltroNaTabela : public DadosStore {
protected:
    void SetUp() override
    {
        DadosStore::SetUp();
        insere("CONTRIBU", {{"NR_CPF", "11144477735"}, {"NM_NOME", "D'AVILA"}});
        insere("CONTRIBU", {{"NR_CPF", "22233344405"}, {"NM_NOME", "BRUNO"}});
        insere("CONTRIBU", {{"NR_CPF", "33344455506"}});
        // Each tuple holds item, species and quantity.
        for (auto [item, especie, qt] : {std::tuple{"01", 3, 5}, {"01", 4, 20}, {"02", 3, 100}})
            insere("GC_QUOTA",
                   {{"NR_CPF", "11144477735"}, {"NR_ITEM", item}, {"CD_ESPECIE", especie}, {"QT_ALIEN", qt}});
    }
};

TEST_F(FiltroNaTabela, SelecionaAsLinhasCertas)
{
    struct Caso {
        const char* tabela;
        const char* filtro;
        const char* campo;
        QStringList esperado;
    };
    // The injection-shaped name matches nothing because it is one literal value. Trailing spaces
    // still match BRUNO, but a lower-case name does not. A quoted '20' still compares as a number
    // against QT_ALIEN.
    const Caso casos[] = {
        {"CONTRIBU", "NR_CPF = '22233344405'", "NR_CPF", {"22233344405"}},
        {"CONTRIBU", "NM_NOME = 'D''AVILA'", "NR_CPF", {"11144477735"}},
        {"CONTRIBU", "NM_NOME = 'X'' OR ''1''=''1'", "NR_CPF", {}},
        {"CONTRIBU", "NM_NOME = ''", "NR_CPF", {"33344455506"}},
        {"CONTRIBU", "NM_NOME <> ''", "NR_CPF", {"11144477735", "22233344405"}},
        {"CONTRIBU", "NM_NOME = 'BRUNO   '", "NR_CPF", {"22233344405"}},
        {"CONTRIBU", "NM_NOME = 'bruno'", "NR_CPF", {}},
        // An empty name counts as '': below every other text.
        {"CONTRIBU", "NM_NOME < 'C'", "NR_CPF", {"22233344405", "33344455506"}},
        {"CONTRIBU", "NM_NOME <= 'BRUNO'", "NR_CPF", {"22233344405", "33344455506"}},
        {"CONTRIBU", "NM_NOME >= 'BRUNO'", "NR_CPF", {"11144477735", "22233344405"}},
        {"CONTRIBU", "NM_NOME > 'A'", "NR_CPF", {"11144477735", "22233344405"}},
        {"GC_QUOTA", "NR_CPF = '11144477735' AND NR_ITEM = '01'", "QT_ALIEN", {"5", "20"}},
        {"GC_QUOTA", "CD_ESPECIE = '3'", "QT_ALIEN", {"5", "100"}},
        // Numbers compare as numbers: 100 > 20 although "100" < "20" as text.
        {"GC_QUOTA", "QT_ALIEN > 20", "QT_ALIEN", {"100"}},
        {"GC_QUOTA", "QT_ALIEN >= '20'", "QT_ALIEN", {"20", "100"}},
        {"GC_QUOTA", "NR_ITEM > '01'", "QT_ALIEN", {"100"}},
        {"GC_QUOTA", "nr_item <= '01' and cd_especie <> 3", "QT_ALIEN", {"20"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        EXPECT_EQ(coluna(c.tabela, c.campo, QString::fromUtf8(c.filtro)), c.esperado);
    }
}

// The taxpayer's and the item's rows, on a table already open and on one
// that opens afterwards.
TEST_F(FiltroNaTabela, ContribuinteEItemAbertaOuAntesDeAbrir)
{
    auto quota = abre("GC_QUOTA");
    // Leaves two of the three quota rows and puts the cursor on the first.
    FiltraItem(*quota, "11144477735", "3", "01");
    EXPECT_EQ(quota->quantidade(), 2);
    EXPECT_EQ(quota->posicao(), 0);

    TTabela contribu;
    contribu.defineDiretorio(dir());
    contribu.defineNomeTabela("CONTRIBU");
    // Set before abre, the filter takes effect on opening. "D'AVILA" as a CPF matches no row, and
    // its quote does not break the filter.
    FiltraContribuinte(contribu, "D'AVILA");
    contribu.abre();
    EXPECT_TRUE(contribu.filtrado());
    EXPECT_EQ(contribu.quantidade(), 0);
    FiltraContribuinte(contribu, "22233344405");
    EXPECT_EQ(contribu.quantidade(), 1);
}

TEST_F(FiltroNaTabela, FiltroSoValeComFiltragemLigada)
{
    auto t = abre("CONTRIBU");
    // The text alone restricts nothing until defineFiltrado(true). Clearing the text then shows
    // every row while filtrado stays on.
    t->defineFiltro("NR_CPF = '22233344405'");
    EXPECT_EQ(t->quantidade(), 3);
    t->defineFiltrado(true);
    EXPECT_EQ(t->quantidade(), 1);
    t->defineFiltro("");
    EXPECT_EQ(t->quantidade(), 3);
    EXPECT_TRUE(t->filtrado());
}

TEST_F(FiltroNaTabela, CampoDesconhecidoOuValorImpossivelRecusados)
{
    auto t = abre("CONTRIBU");
    // NR_ITEM is not a CONTRIBU field and 'muitos' is not a number for QT_ALIEN, so each is
    // refused as soon as it is set.
    EXPECT_THROW(t->defineFiltro("NR_ITEM = '01'"), ErroZelt);
    auto q = abre("GC_QUOTA");
    EXPECT_THROW(q->defineFiltro("QT_ALIEN = 'muitos'"), ErroZelt);
    // A refused text leaves the previous filter in force.
    q->defineFiltro("QT_ALIEN = 5");
    q->defineFiltrado(true);
    EXPECT_THROW(q->defineFiltro("QT_ALIEN = "), ErroZelt);
    EXPECT_EQ(q->filtro(), "QT_ALIEN = 5");
    // The one row is the quota with QT_ALIEN 5.
    EXPECT_EQ(q->quantidade(), 1);
}
