// The DARF slip as drawn on the recording page surface: the fields of the
// worked examples, the two copies, the minimum amount, the long name.
#include "ApoioImpressao.h"
#include "ImpressaoQt.h"
#include "MensagensGravadas.h"
#include "print/Darf.h"
#include "print/DestinoImpressao.h"
#include "print/TTrabalhoImpressao.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

const QString kCpf = QStringLiteral("11144477735");
const QString kNome = QStringLiteral("MARIA DA SILVA");

// One job of DARFs of the taxpayer, recorded.
struct Darfs {
    explicit Darfs(const QString& nome = kNome) : trabalho(destino, TipoTrabalho::Darf, kCpf, nome) { }

    const TTelaGravada& Paginas()
    {
        trabalho.Entrega();
        return destino.Trabalhos().constLast().paginas;
    }

    MensagensGravadas mensagens;
    DestinoGravado destino;
    TTrabalhoImpressao trabalho;
};

// The variable fields of the copy starting at `linha`, read at their
// places: period, CPF, code, due date, amount.
QStringList Campos(const TTelaGravada& tela, int pagina, int linha)
{
    QStringList r;
    for (const auto& [coluna, deslocamento] : {std::pair{60, 1}, {58, 3}, {62, 5}, {60, 9}, {58, 11}}) {
        QString achado;
        for (const TextoNaGrade& t : TextosNaGrade(tela))
            if (t.pagina == pagina && t.linha == linha + deslocamento && t.coluna == coluna &&
                t.fonte.familia == QLatin1String("Courier New"))
                achado = t.texto;
        r << achado;
    }
    return r;
}

TEST(ImprimeDarf, ExemplosDeVencimento)
{
    const struct {
        const char* nome;
        double valor;
        QDate referencia;
        QDate alienacao;
        QStringList campos;
    } casos[] = {
        {"venda à vista de 15/03/2010",
         1500.00,
         {2010, 3, 15},
         {2010, 3, 15},
         {"15/03/2010", "111.444.777-35", "4600", "30/04/2010", "         1.500,00"}},
        {"parcela de julho de venda de 10/01/2010",
         750.00,
         {2010, 7, 1},
         {2010, 1, 10},
         {"10/01/2010", "111.444.777-35", "4600", "31/08/2010", "           750,00"}},
        {"parcela de dezembro",
         10.00,
         {2010, 12, 1},
         {2010, 1, 10},
         {"10/01/2010", "111.444.777-35", "4600", "31/01/2011", "            10,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Darfs d;
        ASSERT_TRUE(ImprimeDarf(d.trabalho, c.valor, c.referencia, c.alienacao));
        const TTelaGravada& tela = d.Paginas();
        EXPECT_EQ(tela.pagina(), 1);
        EXPECT_TRUE(d.mensagens.textos().isEmpty());
        // Two copies of the same slip, at lines 1 and 34, a cut line between.
        EXPECT_EQ(Campos(tela, 1, 1), c.campos);
        EXPECT_EQ(Campos(tela, 1, 34), c.campos);
        EXPECT_EQ(TextosDaLinha(tela, 1, 29), QStringList(80, "-"));
        EXPECT_EQ(Ocorrencias(tela, 1, "DARF"), 2);
        EXPECT_EQ(Ocorrencias(tela, 1, "AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)"), 2);
        EXPECT_EQ(std::count_if(tela.operacoes().cbegin(), tela.operacoes().cend(),
                                [](const OperacaoTela& o) { return o.tipo == TipoOperacaoTela::Emblema; }),
                  2);
    }
}

TEST(ImprimeDarf, AbaixoDeDezReaisAvisaENaoImprime)
{
    Darfs d;
    EXPECT_FALSE(ImprimeDarf(d.trabalho, 9.99, {2010, 3, 15}, {2010, 3, 15}));
    EXPECT_FALSE(d.trabalho.Iniciado());
    ASSERT_EQ(d.mensagens.mostradas.size(), 1);
    EXPECT_EQ(d.mensagens.mostradas[0].tipo, TipoCaixa::Aviso);
    EXPECT_EQ(d.mensagens.textos(),
              QStringList{TextoDarfAbaixoDoMinimo() + "\n\nCPF 111.444.777-35, mês 03/2010: R$ 9,99."});

    EXPECT_TRUE(ImprimeDarf(d.trabalho, 10.00, {2010, 3, 15}, {2010, 3, 15}));
    EXPECT_EQ(d.mensagens.mostradas.size(), 1);
    EXPECT_EQ(Campos(d.Paginas(), 1, 1).last().trimmed(), "10,00");
}

TEST(ImprimeDarf, PagaAFiguraComoODemonstrativoAImprime)
{
    // The tax left after a partial reinvestment keeps more decimals than
    // cents; a difference of two amounts may miss a cent by a float residue.
    const struct {
        double figura;
        double valor;
    } casos[] = {
        {1064.6169299, 1064.62}, {3740.60184, 3740.60}, {10.1 - 0.1, 10.00}, {9.9951, 10.00}, {0.004, 0}, {0, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValorDarf(c.figura), c.valor) << c.figura;
}

TEST(ImprimeDarf, CadaDarfNumaPaginaNova)
{
    Darfs d;
    ASSERT_TRUE(ImprimeDarf(d.trabalho, 1500.00, {2010, 3, 15}, {2010, 3, 15}));
    ASSERT_TRUE(ImprimeDarf(d.trabalho, 20.00, {2010, 4, 1}, {2010, 3, 15}));
    const TTelaGravada& tela = d.Paginas();
    EXPECT_EQ(tela.pagina(), 2);
    EXPECT_EQ(Campos(tela, 2, 34)[3], "31/05/2010");
    EXPECT_EQ(Campos(tela, 2, 34)[4].trimmed(), "20,00");
}

TEST(ImprimeDarf, NomeLongoQuebradoNoUltimoBrancoQueCabe)
{
    const struct {
        const char* nome;
        const char* primeira;
        const char* segunda;
    } casos[] = {
        {"MARIA DA SILVA", "MARIA DA SILVA", ""},
        // Not "…BRAGANÇA CA" and "RDOSO".
        {"ANTÔNIO CARLOS DE OLIVEIRA BRAGANÇA CARDOSO", "ANTÔNIO CARLOS DE OLIVEIRA BRAGANÇA", "CARDOSO"},
        {"JOSÉ ANTÔNIO DE ALBUQUERQUE CAVALCANTI FIGUEIREDO DOS SANTOS", "JOSÉ ANTÔNIO DE ALBUQUERQUE CAVALCANTI",
         "FIGUEIREDO DOS SANTO"},
        // The 40th character ends a word: the line is full.
        {"ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ ABCDEFG SOBRENOME", "ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ ABCDEFG", "SOBRENOME"},
        // No blank within the first 40: cut at 40.
        {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJKLMNO", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ", "KLMNO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nome = QString::fromUtf8(c.nome);
        EXPECT_EQ(LinhasNomeDarf(nome), QStringList({QString::fromUtf8(c.primeira), QString::fromUtf8(c.segunda)}));
    }

    // Both copies of the slip carry the two lines at their places.
    Darfs d(QString::fromUtf8(casos[1].nome));
    ASSERT_TRUE(ImprimeDarf(d.trabalho, 1500.00, {2010, 3, 15}, {2010, 3, 15}));
    const TTelaGravada& tela = d.Paginas();
    for (int copia : {1, 34}) {
        EXPECT_EQ(TextosDaLinha(tela, 1, copia + 8).first(), QString::fromUtf8(casos[1].primeira));
        EXPECT_EQ(TextosDaLinha(tela, 1, copia + 9).first(), "CARDOSO");
    }
}

}  // namespace
