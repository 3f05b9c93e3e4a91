/*
 * Tests the store's input-field helpers against a real row being inserted. DefineValor and
 * DefineNumero read Brazilian-formatted numbers into a field, and TextoValor and TextoValor4
 * format them back. AjustaData reads dates, RemovePontuacao and TextoCpfCnpj strip and restore
 * CPF/CNPJ punctuation, DefineTextoAceitavel refuses control characters, and ValidaUfTabela checks
 * a state code against a table. Each test checks both the field's value and the messages gathered
 * in mensagens_, and a refusal is expected as AbortoSilencioso with the field left as it was.
 */
#include "DiretorioTeste.h"
#include "ImpressaoQt.h"
#include "MensagensGravadas.h"
#include "shell/Erros.h"
#include "shell/Valores.h"
#include "store/CamposEntrada.h"
#include "store/Tabela.h"
#include "store/ValidacaoUf.h"

#include <gtest/gtest.h>

namespace {

// A fresh data directory with one share-participation row being inserted:
// it has a money field, a date field and a CNPJ field.
class CamposEntrada : public ::testing::Test {
protected:
    // Opens GC_PARTI in the test's own data directory and appends one row, filling NR_CPF and
    // NR_ITEM before any field under test is written.
    void SetUp() override
    {
        tabela_.defineDiretorio(diretorio_.dados());
        tabela_.defineNomeTabela("GC_PARTI");
        tabela_.abre();
        tabela_.acrescenta();
        tabela_["NR_CPF"].defineTexto("11144477735");
        tabela_["NR_ITEM"].defineTexto("01");
    }

    // These accessors name each field by its role in the tests: money, date, CNPJ and free text.
    TCampo& valor() { return tabela_["VR_ALIEN"]; }
    TCampo& data() { return tabela_["DT_ALIEN"]; }
    TCampo& cnpj() { return tabela_["NR_SOC"]; }
    TCampo& texto() { return tabela_["NM_SOC"]; }

    DiretorioTeste diretorio_;
    TTabela tabela_;
    // mensagens_.mostradas gathers the messages the helpers show, so tests can count them and read
    // their text.
    MensagensGravadas mensagens_;
};

}  // namespace

TEST_F(CamposEntrada, DefineValorGuardaQuatroCasasCortando)
{
    const struct {
        const char* digitado;
        // "1.234,56789" is stored as 1234.5678: the fifth decimal is cut off, where rounding would
        // give 1234.5679. Empty text stores 0.0 instead of leaving the field empty.
        double guardado;
    } casos[] = {
        {"1.234,567", 1234.567},
        {"1.234,56789", 1234.5678},
        {"999.999.999,99", 999999999.99},
        {"", 0.0},
    };
    for (const auto& c : casos) {
        DefineValor(valor(), QString::fromUtf8(c.digitado));
        EXPECT_EQ(valor().comoNumero(), c.guardado) << c.digitado;
    }
    EXPECT_TRUE(mensagens_.mostradas.isEmpty());
}

TEST_F(CamposEntrada, ValorRecusadoDeixaOCampoComoEstava)
{
    // 10,5 is the value that each refused input below must leave in place.
    DefineValor(valor(), "10,5");
    // The refused inputs are one above 999.999.999,99 (the largest accepted in the previous test),
    // a negative and a non-number.
    for (const char* digitado : {"1.000.000.000,00", "-1", "dez"}) {
        // Clearing before each input makes the expected count 1 per input, not a running total.
        mensagens_.limpa();
        EXPECT_THROW(DefineValor(valor(), QString::fromUtf8(digitado)), AbortoSilencioso) << digitado;
        EXPECT_EQ(mensagens_.mostradas.size(), 1) << digitado;
        EXPECT_EQ(valor().comoNumero(), 10.5) << digitado;
    }
    // After the last limpa only the message for "dez" remains, so index 0 is that message.
    EXPECT_EQ(mensagens_.mostradas[0].texto, QString::fromUtf8("\"dez\" não é um valor válido"));
}

TEST_F(CamposEntrada, TextoValorComDuasEQuatroCasas)
{
    // An empty field formats as empty text, while zero formats as 0,00.
    EXPECT_EQ(TextoValor(valor()), "");
    EXPECT_EQ(TextoValor4(valor()), "");
    DefineValor(valor(), "1.234,567");
    // With two decimals 1234.567 rounds to 1.234,57, and with four it is padded to 1.234,5670.
    EXPECT_EQ(TextoValor(valor()), "1.234,57");
    EXPECT_EQ(TextoValor4(valor()), "1.234,5670");
    valor().defineNumero(-0.5);
    EXPECT_EQ(TextoValor(valor()), "-0,50");
    valor().defineNumero(0);
    EXPECT_EQ(TextoValor(valor()), "0,00");
}

TEST_F(CamposEntrada, DefineNumeroLimpaQuandoNaoHaNumero)
{
    // Unlike DefineValor, DefineNumero keeps two decimals (12,345 becomes 12.34) and accepts
    // negatives. A non-number empties the field, but an oversized number throws and keeps 7.
    DefineNumero(valor(), "12,345");
    EXPECT_EQ(valor().comoNumero(), 12.34);
    DefineNumero(valor(), "-3");
    EXPECT_EQ(valor().comoNumero(), -3.0);
    DefineNumero(valor(), "abc");
    EXPECT_TRUE(valor().vazio());
    DefineNumero(valor(), "7");
    EXPECT_THROW(DefineNumero(valor(), "100000000000"), AbortoSilencioso);
    EXPECT_EQ(valor().comoNumero(), 7.0);
}

TEST_F(CamposEntrada, AjustaData)
{
    // The two-digit year 05 becomes 2005, and a four-digit year is kept as written even when it is
    // 1805.
    AjustaData(data(), "15/03/05");
    EXPECT_EQ(data().comoData(), QDate(2005, 3, 15));
    AjustaData(data(), "15/03/1805");
    EXPECT_EQ(data().comoData(), QDate(1805, 3, 15));

    // aoMudar counts change notifications; writing the same date again must not fire it.
    int mudancas = 0;
    data().aoMudar = [&](TCampo&) { ++mudancas; };
    AjustaData(data(), "15/03/1805");
    EXPECT_EQ(mudancas, 0) << "the same date is not written again";

    // 31/02 is not a real date: the previous date stays and one message starting "Data inválida"
    // is shown.
    EXPECT_THROW(AjustaData(data(), "31/02/2010"), AbortoSilencioso);
    EXPECT_EQ(data().comoData(), QDate(1805, 3, 15));
    ASSERT_EQ(mensagens_.mostradas.size(), 1);
    EXPECT_TRUE(mensagens_.mostradas[0].texto.startsWith(QString::fromUtf8("Data inválida")));

    // A date mask with no digits in it empties the field.
    AjustaData(data(), "  /  /    ");
    EXPECT_TRUE(data().vazio());
}

TEST_F(CamposEntrada, CpfCnpjSemPontuacaoNaGravacao)
{
    // The CNPJ is stored as 14 bare digits. TextoCpfCnpj formats it with the CNPJ mask, and the
    // 11-digit NR_CPF from SetUp with the CPF mask.
    RemovePontuacao(cnpj(), "11.222.333/0001-81");
    EXPECT_EQ(cnpj().comoTexto(), "11222333000181");
    EXPECT_EQ(TextoCpfCnpj(cnpj()), "11.222.333/0001-81");
    EXPECT_EQ(TextoCpfCnpj(tabela_["NR_CPF"]), "111.444.777-35");
}

TEST_F(CamposEntrada, TextoComCaractereDeControleRecusado)
{
    // Accented letters are accepted, but CR/LF throws and leaves the earlier text.
    DefineTextoAceitavel(texto(), QString::fromUtf8("SOCIEDADE AÇÚCAR"));
    EXPECT_THROW(DefineTextoAceitavel(texto(), "LINHA\r\nNOVA"), AbortoSilencioso);
    EXPECT_EQ(texto().comoTexto(), QString::fromUtf8("SOCIEDADE AÇÚCAR"));
}

TEST_F(CamposEntrada, ValidaUfTabela)
{
    // uf is named but never opened, so validation fails and shows one message naming the table.
    TTabela uf;
    uf.defineDiretorio(diretorio_.dados());
    uf.defineNomeTabela("TABUF");

    EXPECT_FALSE(ValidaUfTabela("SP", uf));
    ASSERT_EQ(mensagens_.mostradas.size(), 1);
    EXPECT_EQ(mensagens_.mostradas[0].texto, QString::fromUtf8("Tabela especificada não está aberta: TABUF."));

    uf.abre();
    // The filter keeps only EX, yet SP still validates, so the lookup sees past the filter.
    // Afterwards filter and count are unchanged and no further message is shown. Letter case does
    // not matter, while wrong lengths and a quote are refused.
    uf.defineFiltro("SG_UF = 'EX'");
    uf.defineFiltrado(true);
    const struct {
        const char* sigla;
        bool valida;
    } casos[] = {
        {"SP", true}, {"sp", true}, {"Df", true},   {"EX", true},  {"XX", false},
        {"", false},  {"S", false}, {"SPX", false}, {"S'", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaUfTabela(QString::fromLatin1(c.sigla), uf), c.valida) << c.sigla;
    EXPECT_EQ(uf.filtro(), "SG_UF = 'EX'");
    EXPECT_EQ(uf.quantidade(), 1);
    EXPECT_EQ(mensagens_.mostradas.size(), 1);
}
