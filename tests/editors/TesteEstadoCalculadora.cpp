// The calculator's state without its window: key sequences typed as on the
// keyboard and the display, the tape, the memory and the pending operation
// they leave.
#include "editors/EstadoCalculadora.h"

#include "ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// One row of the key table: a label printed with any failure, the decimals mode set before typing,
// the keys sent one by one, and the exact display text expected, padding spaces included.
struct CasoTeclas {
    const char* nome;
    DecimaisCalculadora decimais;
    const char* teclas;
    const char* visor;
};

// Keys as typed: "M" reads the next key as a memory command, "\b" is CE.
EstadoCalculadora Digita(const char* teclas, DecimaisCalculadora decimais = DecimaisCalculadora::Fixa2)
{
    // The decimals mode is set before the first key, so every intermediate display already uses
    // it.
    EstadoCalculadora estado;
    estado.DefineDecimais(decimais);
    // Each byte becomes one key through QLatin1Char, so the tables keep to single-byte ASCII keys.
    for (const char* c = teclas; *c; ++c)
        estado.Tecla(QLatin1Char(*c));
    return estado;
}

// Short aliases keep each row of the table on one line.
constexpr auto Fixa2 = DecimaisCalculadora::Fixa2;
constexpr auto Fixa4 = DecimaisCalculadora::Fixa4;
constexpr auto Livre = DecimaisCalculadora::Livre;

// The display strings are compared whole, so the left padding is part of each expectation; chained
// operators apply left to right, e.g. "2+3*4=" is (2+3)=5, then 5*4=20, not 14.
const CasoTeclas kCasos[] = {
    {"um terço com duas casas", Fixa2, "1/3=", "         0,33"},
    {"um terço com quatro casas", Fixa4, "1/3=", "       0,3333"},
    {"um terço livre", Livre, "1/3=", "  0,333333333"},
    {"dois terços cortados, não arredondados", Fixa2, "2/3=", "         0,66"},
    {"decimais conforme digitados", Livre, "12,50", "        12,50"},
    {"vírgula sem decimais ainda", Fixa2, "12,", "          12,"},
    {"ponto do teclado é vírgula", Fixa2, "1.5", "          1,5"},
    {"resultado livre tira zeros finais", Livre, "12,50=", "         12,5"},
    {"resultado com duas casas", Fixa2, "12,5=", "        12,50"},
    {"separadores de milhar", Fixa2, "1234567=", "   1.234.567,00"},
    {"dez dígitos inteiros: duas casas", Livre, "1234567890,123=", "1.234.567.890,12"},
    {"o décimo primeiro dígito é ignorado", Fixa2, "12345678901", "  1.234.567.890"},
    {"onze dígitos inteiros: erro", Fixa2, "9999999999+1=", "        Erro"},
    {"quatro dígitos inteiros guardam oito casas", Livre, "1234,123456789", "1.234,12345678"},
    {"negativo com espaço à esquerda", Fixa2, "5-8=", "-        3,00"},
    {"negativo sem espaço: perde o último caractere", Fixa2, "0-1234567890=", "-1.234.567.890,0"},
    {"troca de sinal enquanto digita", Fixa2, "12,5S", "-        12,5"},
    {"operações encadeadas", Fixa2, "2+3*4=", "        20,00"},
    {"igual repetido não repete a operação", Fixa2, "2+3==", "         5,00"},
    {"CE apaga o último caractere", Livre, "123\b", "          12"},
    {"CE depois da operação a cancela", Fixa2, "2+\b5=", "         5,00"},
    {"AC", Fixa2, "123C", "           0"},
    {"tecla minúscula", Fixa2, "123c", "           0"},
    {"memória somada e recuperada", Fixa2, "5M+CM+M+7MR", "         5,00"},
    {"M seguido de outra tecla não faz nada", Fixa2, "5MX7", "          57"},
};

// The fixture holds no state; INSTANTIATE below runs Visor once for each row of kCasos.
class TesteTeclas : public testing::TestWithParam<CasoTeclas> { };

TEST_P(TesteTeclas, Visor)
{
    const CasoTeclas& caso = GetParam();
    const EstadoCalculadora estado = Digita(caso.teclas, caso.decimais);
    EXPECT_EQ(estado.Visor(), QString::fromUtf8(caso.visor)) << caso.nome;
    // The negative flag must agree with the display's leading '-', for both the padded and the
    // unpadded negative cases.
    EXPECT_EQ(estado.VisorNegativo(), estado.Visor().startsWith('-')) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Calculadora, TesteTeclas, testing::ValuesIn(kCasos));

// Changing the decimals after a result redraws the same stored value: 1/3 shows 0,33, then 0,3333
// with Fixa4 and 0,333333333 with Livre.
TEST(Calculadora, DecimaisTrocadosMostramOMesmoValor)
{
    EstadoCalculadora estado = Digita("1/3=");
    estado.DefineDecimais(Fixa4);
    EXPECT_EQ(estado.Visor(), QString("       0,3333"));
    estado.DefineDecimais(Livre);
    EXPECT_EQ(estado.Visor(), QString("  0,333333333"));
    // The value keeps its precision behind the display.
    EXPECT_NEAR(double(estado.Valor() * 3), 1.0, 1e-15);
}

// 9999999999*10 needs eleven integer digits, so the result shows the error text; the next key then
// starts a new number, giving 7 rather than a 7 appended to the error.
TEST(Calculadora, ResultadoGrandeDemaisComecaNovoNumero)
{
    EstadoCalculadora estado = Digita("9999999999*10=");
    EXPECT_EQ(estado.Visor(), EstadoCalculadora::kErro);
    EXPECT_TRUE(estado.NovaEntrada());
    estado.Tecla('7');
    EXPECT_EQ(estado.Visor(), QString("           7"));
}

TEST(Calculadora, DivisaoPorZeroMostraErroSemOperacaoPendente)
{
    // Whether "=" or another operator follows the division by zero, no operation is left pending:
    // "8=" afterwards shows 8,00 and does not combine with the 5.
    for (const char* teclas : {"5/0=", "5/0+"}) {
        EstadoCalculadora estado = Digita(teclas);
        EXPECT_EQ(estado.Visor(), EstadoCalculadora::kErro) << teclas;
        EXPECT_TRUE(estado.OperacaoPendente().isNull()) << teclas;
        EXPECT_TRUE(estado.Indicador().isNull()) << teclas;
        estado.Tecla('8');
        estado.Tecla('=');
        EXPECT_EQ(estado.Visor(), QString("         8,00")) << teclas;
    }
}

// After "42M+C" the memory holds 42; the first MR shows it and keeps the indicator, the second
// clears the memory to 0, and each recall adds a "42,00M" line to the tape.
TEST(Calculadora, MRDuasVezesLimpaAMemoria)
{
    EstadoCalculadora estado = Digita("42M+C");
    estado.RecuperaMemoria();
    EXPECT_EQ(estado.Visor(), QString("        42,00"));
    EXPECT_TRUE(estado.MemoriaIndicada());
    estado.RecuperaMemoria();
    EXPECT_FALSE(estado.MemoriaIndicada());
    EXPECT_EQ(estado.Memoria(), 0);
    EXPECT_EQ(estado.Fita().mid(estado.Fita().size() - 2), (QStringList{"42,00M", "42,00M"}));
}

// AC wipes the memory only when nothing else is left to clear; a typed 4 or a pending "4+" absorbs
// the C and the memory of 3 stays.
TEST(Calculadora, ACLimpaAMemoriaSoComACalculadoraVazia)
{
    struct Caso {
        const char* teclas;
        bool memoriaFica;
    };
    for (const Caso& caso : {Caso{"3M+C", true},    // the value typed is cleared first
                             Caso{"3M+CC", false},  // then nothing is left but the memory
                             Caso{"3M+C4C", true}, Caso{"3M+C4+C", true}}) {
        const EstadoCalculadora estado = Digita(caso.teclas);
        EXPECT_EQ(estado.MemoriaIndicada(), caso.memoriaFica) << caso.teclas;
        EXPECT_EQ(estado.Memoria(), caso.memoriaFica ? 3 : 0) << caso.teclas;
        EXPECT_EQ(estado.Visor(), QString("           0")) << caso.teclas;
    }
}

TEST(Calculadora, FitaDasContas)
{
    // Trace: 12+3 logs the operands and the result 15,00; "-" carries 15 into a subtraction, S
    // turns the 2 into -2, and 15 - (-2) gives 17,00; C logs "0C".
    const EstadoCalculadora estado = Digita("12+3=-2S=C");
    EXPECT_EQ(estado.Fita(), (QStringList{"12+", "3 ", "15,00=", "15,00-", "-2=", "-2 ", "17,00=", "0C"}));
}

TEST(Calculadora, TextoSoltoNoVisor)
{
    // Text formatted with thousands separators is read as a number and shown as a finished entry;
    // text that does not parse shows the error.
    EstadoCalculadora estado;
    estado.RecebeTexto("1.234,56");
    EXPECT_EQ(estado.Visor(), QString("      1.234,56"));
    EXPECT_TRUE(estado.NovaEntrada());
    estado.RecebeTexto("abc");
    EXPECT_EQ(estado.Visor(), EstadoCalculadora::kErro);
}

TEST(Calculadora, TextoSimples)
{
    // Plain text: comma decimal, no thousands separators, no trailing zeros, at most nine
    // decimals, and negative zero written as "0".
    EXPECT_EQ(EstadoCalculadora::TextoSimples(1234.5L), QString("1234,5"));
    EXPECT_EQ(EstadoCalculadora::TextoSimples(1.0L / 3), QString("0,333333333"));
    EXPECT_EQ(EstadoCalculadora::TextoSimples(-0.0L), QString("0"));
    EXPECT_EQ(EstadoCalculadora::TextoSimples(-2), QString("-2"));
}

}  // namespace
