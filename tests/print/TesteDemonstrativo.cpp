// Statements as drawn on the recording page surface: where each block and
// value lands on the 80 × 65 grid, and where pages break.
#include "ApoioImpressao.h"
#include "DadosTeste.h"
#include "ImpressaoQt.h"
#include "MensagensGravadas.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "editors/TControlaNotebookMenu.h"
#include "engine/Bens.h"
#include "print/Demonstrativo.h"
#include "print/TPaginaImpressao.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kCpf = QStringLiteral("11144477735");
const QString kTitulo = QString::fromUtf8(kTituloDemonstrativo);

// One expected text with its grid line and column; ConfereNaPagina looks it up with Procura, so
// only the first write of a repeated text is checked.
struct Posicao {
    QString texto;
    int linha;
    int coluna;
};

// SetUp inserts the taxpayer row that every statement header reads, before any test inserts its
// item rows.
class Demonstrativo : public ::testing::Test {
protected:
    void SetUp() override
    {
        InsereLinha(QStringLiteral("CONTRIBU"), {{"NR_CPF", kCpf}, {"NM_NOME", "MARIA DA SILVA"}});
    }

    // The statement of one item as the print run draws it; `antes` may
    // change the loaded item first.
    TTelaGravada Imprime(int tipo, const QString& item, const std::function<void(EstadoItem&)>& antes = {})
    {
        // The test's item rows must already be inserted when Imprime runs, since the item is
        // loaded from them right after this.
        CriaBens(kCpf);
        // The tests pass 1 with InsereImovel, 2 with InsereMovel and 3 with InsereParticipacao.
        const auto estado = CriaEstadoItem(tipo);
        estado->CarregaItem(kCpf, item);
        // `antes` runs after the item is loaded and before printing, so what it changes, such as a
        // page switched off, shapes the statement.
        if (antes)
            antes(*estado);
        TTelaGravada tela;
        // The print page writes onto `tela`, which is returned by value once the statement is
        // drawn and the item unloaded.
        TPaginaImpressao pagina(tela, QStringLiteral("MARIA DA SILVA"), kCpf);
        ImprimeDemonstrativo(pagina, *estado, kTitulo);
        estado->DescarregaItem();
        return tela;
    }

    // A failed ASSERT_TRUE here leaves only this helper, skipping the remaining positions while
    // the test goes on.
    static void ConfereNaPagina(const TTelaGravada& tela, int pagina, const QList<Posicao>& esperadas)
    {
        for (const Posicao& e : esperadas) {
            // The first text equal to e.texto after trimming; a text written earlier with the same
            // words would be the one checked.
            const auto achado = Procura(tela, e.texto);
            ASSERT_TRUE(achado) << e.texto.toStdString();
            EXPECT_EQ(achado->pagina, pagina) << e.texto.toStdString();
            EXPECT_EQ(achado->linha, e.linha) << e.texto.toStdString();
            EXPECT_EQ(achado->coluna, e.coluna) << e.texto.toStdString();
        }
    }

    DiretorioTeste dir_;
    MensagensGravadas mensagens_;
};

// The house of 1985 sold for cash on 20/08/2010: gain 100.000,00, tax
// 4.826,52 after the reductions.
const QVariantMap kCasa{{"TX_BEM", "CASA RESIDENCIAL NA RUA DAS FLORES"},
                        {"NR_ADQUIR", "52998224725"},
                        {"NM_ADQUIR", "JOÃO PEREIRA"},
                        {"NM_LOGRA", "RUA DAS FLORES"},
                        {"NR_NUMERO", "120"},
                        {"NM_BAIRRO", "CENTRO"},
                        {"NM_MUNICIP", "CAMPINAS"},
                        {"NR_CEP", "13010000"},
                        {"SG_UF", "SP"},
                        {"DT_AQUIS", "10/03/1985"},
                        {"DT_ALIEN", "20/08/2010"},
                        {"VR_ALIEN", 300000.00},
                        {"VR_PAGO", 200000.00}};

// With the reduction page off, the gain of 100.000,00 is taxed whole and everything fits on one
// page.
TEST_F(Demonstrativo, ImovelAVistaSemReducaoNumaPagina)
{
    InsereImovel(kCpf, "01", kCasa);
    // The reduction page switched off: nothing between the gain and the
    // instalments.
    const TTelaGravada tela =
        Imprime(1, "01", [](EstadoItem& e) { e.Fichas()->DesabilitaFichas({2}, TControlaNotebook::kDesliga); });
    // pagina() is the number of the page being drawn, so 1 means no break happened.
    EXPECT_EQ(tela.pagina(), 1);
    ConfereNaPagina(tela, 1,
                    {
                        {"NOME: MARIA DA SILVA", 1, 1},
                        {"CPF: 111.444.777-35", 2, 1},
                        {kTitulo, 3, 1},
                        {"ZELT", 1, 57},
                        {"ANO-CALENDÁRIO 2010", 2, 57},
                        {"I - ALIENAÇÃO DE BEM OU DIREITO, EXCETO PARTICIPAÇÃO SOCIETÁRIA (Valores em Reais)", 5, 0},
                        {"IDENTIFICAÇÃO DO ADQUIRENTE", 7, 0},
                        {"CPF/CNPJ DO ADQUIRENTE", 8, 1},
                        {"NOME DO ADQUIRENTE", 8, 20},
                        {"529.982.247-25", 9, 1},
                        {"JOÃO PEREIRA", 9, 20},
                        {"IDENTIFICAÇÃO DO BEM OU DIREITO", 12, 0},
                        {"ESPECIFICAÇÃO DO BEM OU DIREITO E CONDIÇÕES DE ALIENAÇÃO", 13, 0},
                        {"CASA RESIDENCIAL NA RUA DAS FLORES", 15, 1},
                        {"RUA DAS FLORES", 17, 1},
                        {"120", 17, 35},
                        {"CENTRO", 17, 60},
                        {"CAMPINAS", 18, 1},
                        {"13010000", 18, 40},
                        {"SP", 18, 50},
                        {"DATA DE AQUISIÇÃO", 19, 8},
                        {"DATA DE ALIENAÇÃO", 19, 33},
                        {"NATUREZA DA OPERAÇÃO", 19, 58},
                        {"10/03/1985", 21, 10},
                        {"20/08/2010", 21, 35},
                        {"Venda", 21, 63},
                        {"APURAÇÃO DO GANHO DE CAPITAL", 23, 0},
                        {"Valor de alienação - R$", 25, 9},
                        {"Custo de aquisição - R$", 25, 36},
                        {"Ganho de capital - Resultado 1 - R$", 25, 59},
                        {"300.000,00", 28, 9},
                        {"200.000,00", 28, 36},
                        {"100.000,00", 28, 61},
                        {"ALIENAÇÃO A PRAZO", 31, 0},
                        {"CONTROLE DO DIFERIMENTO DA TRIBUTAÇÃO", 32, 0},
                        {"Resultado 5 - R$", 34, 31},
                        {"CÁLCULO DO IMPOSTO", 49, 0},
                        {"CÓDIGO DE RECOLHIMENTO - 4600", 50, 0},
                        {"Ganho de capital - R$", 51, 12},
                        {"Imposto devido - R$", 51, 42},
                        {"32.176,85", 52, 10},
                        {"4.826,52", 52, 40},
                        {"TRANSPORTES PARA A DECLARAÇÃO DE AJUSTE ANUAL - R$", 54, 0},
                        {"Rendimento sujeito à tributação exclusiva/definitiva", 55, 1},
                        {"Rendimento isento e não-tributável", 55, 35},
                        {"Total do imposto pago", 55, 62},
                        {"67.823,15", 57, 45},
                        {"0,00", 57, 67},
                        {"Página 1", 64, 36},
                    });
    EXPECT_EQ(TextosDaLinha(tela, 1, 57).first(), "32.176,85");
    // The reduction heading must not be drawn anywhere when its page is switched off.
    EXPECT_FALSE(Procura(tela, "REDUÇÃO DO GANHO DE CAPITAL"));
    // The instalment frame stays empty.
    for (int linha = 35; linha < 49; ++linha)
        EXPECT_TRUE(TextosDaLinha(tela, 1, linha).isEmpty()) << linha;
}

TEST_F(Demonstrativo, ReducaoUnicaLevaOPrazoParaASegundaPagina)
{
    InsereImovel(kCpf, "01", kCasa);
    const TTelaGravada tela = Imprime(1, "01");
    ASSERT_EQ(tela.pagina(), 2);
    // The reductions trace as 100.000,00 less 20% gives 80.000,00; 50,92% of that is 40.736,00,
    // leaving 39.264,00; 18,05% of that is 7.087,15, leaving 32.176,85.
    ConfereNaPagina(tela, 1,
                    {
                        {"REDUÇÃO DO GANHO DE CAPITAL", 31, 0},
                        {"Coeficiente custo/total - %", 32, 1},
                        {"100", 32, 40},
                        {"% de redução (Lei nº 7.713, de 1988)", 34, 1},
                        {"20%", 34, 40},
                        {"Valor de redução - R$ (Lei nº 7.713, de 1988)", 35, 1},
                        {"20.000,00", 35, 40},
                        {"80.000,00", 36, 40},
                        {"50,92%", 37, 40},
                        {"40.736,00", 38, 40},
                        {"39.264,00", 39, 40},
                        {"18,05%", 40, 40},
                        {"7.087,15", 41, 40},
                        {"Ganho de Capital Resultado 4 - R$", 42, 1},
                        {"Página 1", 64, 36},
                    });
    // A break between the blocks of a real-estate item names the item.
    EXPECT_EQ(TextosDaLinha(tela, 2, 1), (QStringList{"NOME: MARIA DA SILVA", "ZELT"}));
    // Page 2 starts again with the header, then the item's identification with its description
    // joined on, before the instalments.
    ConfereNaPagina(tela, 2,
                    {
                        {"IDENTIFICAÇÃO DO BEM OU DIREITO: CASA RESIDENCIAL NA RUA DAS FLORES", 5, 0},
                        {"ALIENAÇÃO A PRAZO", 8, 0},
                        {"CÁLCULO DO IMPOSTO", 26, 0},
                        {"4.826,52", 29, 40},
                        {"TRANSPORTES PARA A DECLARAÇÃO DE AJUSTE ANUAL - R$", 31, 0},
                        {"Página 2", 64, 36},
                    });
    EXPECT_EQ(TextosDaLinha(tela, 2, 6),
              QStringList{"I - ALIENAÇÃO DE BEM OU DIREITO, EXCETO PARTICIPAÇÃO SOCIETÁRIA (Valores em Reais)"});
}

// Twenty yearly cost rows and their totals row cannot all fit below the monthly breakdown on page
// 1.
TEST_F(Demonstrativo, VinteLinhasDeReducaoQuebramAPaginaERepetemOsCabecalhos)
{
    // Bought in parts from 1969 on (a yearly breakdown of the cost), with
    // works after 1996 (a monthly breakdown before the gain).
    InsereImovel(kCpf, "01",
                 {{"TX_BEM", "SÍTIO"},
                  {"DT_AQUIS", "10/03/1969"},
                  {"DT_ALIEN", "20/08/2010"},
                  {"VR_ALIEN", 900000.00},
                  {"VR_PAGO", 200000.00},
                  {"IN_P1", "S"},
                  {"IN_REFORMA", "S"}});
    for (int i = 0; i < 6; ++i)
        InsereLinha("GC_REFORMA",
                    {{"NR_CPF", kCpf},
                     {"NR_ITEM", "01"},
                     {"NR_ORDEM", i + 1},
                     {"NR_ANO", "1998"},
                     {"NR_MES", QString::number(i + 1).rightJustified(2, u'0')},
                     {"VR_PARCELA", 1000.00}});
    // Twenty yearly reduction rows, 1969 to 1988, each of 9.700,00.
    for (int i = 0; i < 20; ++i)
        InsereLinha("GC_REDUC",
                    {{"NR_CPF", kCpf},
                     {"NR_ITEM", "01"},
                     {"NR_ANO", QString::number(1969 + i)},
                     {"NR_ORDEM", i + 1},
                     {"VR_PARCELA", 9700.00}});
    const TTelaGravada tela = Imprime(1, "01");

    const QString cabecalho = QStringLiteral("Coeficiente custo/total - %");
    // The column heading is drawn once on each page the yearly rows reach.
    EXPECT_EQ(Ocorrencias(tela, 1, cabecalho), 1);
    EXPECT_EQ(Ocorrencias(tela, 2, cabecalho), 1);
    // Ocorrencias matches whole trimmed texts, so this counts texts that are exactly this string,
    // not longer labels that contain it.
    EXPECT_EQ(Ocorrencias(tela, 2, "Lei nº 7.713, de 1988"), 2);
    // The yearly rows: their reduction values, at column 65, on both pages.
    QList<int> linhasPagina1;
    QList<int> linhasPagina2;
    // Column 65 in Courier New with a comma picks out the printed reduction amounts and leaves out
    // the labels.
    for (const TextoNaGrade& t : TextosNaGrade(tela))
        if (t.coluna == 65 && t.fonte.familia == QLatin1String("Courier New") && t.texto.contains(u','))
            (t.pagina == 1 ? linhasPagina1 : linhasPagina2) << t.linha;
    ASSERT_FALSE(linhasPagina1.isEmpty());
    EXPECT_LE(linhasPagina1.last(), 60);
    // 20 rows and the totals row.
    EXPECT_EQ(linhasPagina1.size() + linhasPagina2.size(), 21);
    // At least the last yearly row and the totals row carry over to page 2.
    EXPECT_GE(linhasPagina2.size(), 2);
    // The new page starts with the section, then the headings.
    EXPECT_EQ(Procura(tela, "Página 1")->linha, 64);
    // Only the section number is compared, since the rest of the title varies by kind of item.
    EXPECT_EQ(TextosDaLinha(tela, 2, 5).first().left(4), "I - ");
    EXPECT_EQ(TextosDaLinha(tela, 2, 7).first(), cabecalho);
    EXPECT_EQ(linhasPagina2.first(), 9);
    // The monthly breakdown came first, row by row.
    EXPECT_EQ(Procura(tela, "DESDOBRAMENTO DO CUSTO DE AQUISIÇÃO")->linha, 23);
    EXPECT_EQ(Procura(tela, "01/1998")->linha, 26);
    EXPECT_EQ(Procura(tela, "06/1998")->linha, 31);
}

// An exchange with a balance received prints a cost of 37.500,00, and the gain of 12.500,00 is
// 50.000,00 less it.
TEST_F(Demonstrativo, PermutaImprimeOCustoDaTorna)
{
    InsereImovel(kCpf, "01",
                 {{"TX_OPER", "Permuta com recebimento de torna"},
                  {"IN_BAIXO", "N"},
                  {"DT_AQUIS", "02/05/1999"},
                  {"DT_ALIEN", "15/09/2010"},
                  {"VR_ALIEN", 50000.00},
                  {"VR_PAGO", 150000.00}});
    const TTelaGravada tela = Imprime(1, "01");
    ConfereNaPagina(tela, 1,
                    {
                        {"Permuta com recebimento de torna", 21, 58},
                        {"50.000,00", 28, 9},
                        {"37.500,00", 28, 36},
                        {"12.500,00", 28, 61},
                    });
    // The recorded 150.000,00 is never printed as the cost of an exchange.
    EXPECT_FALSE(Procura(tela, "150.000,00"));
}

TEST_F(Demonstrativo, ParticipacaoComQuatroColunasDeImposto)
{
    InsereParticipacao(kCpf, "01",
                       {{"NM_SOC", "SOFTWARE AÇAÍ LTDA"},
                        {"NR_SOC", "34954848000171"},
                        {"NM_CIDADE", "RIO DE JANEIRO"},
                        {"SG_UF", "RJ"},
                        {"DT_ALIEN", "25/02/2010"},
                        {"VR_ALIEN", 50000.00},
                        {"VR_IMPOSTO", 1072.98},
                        {"VR_IMP_RENDA_FONTE", 6091.84},
                        {"VR_IMP_DEV_APOS_COMP", 1072.98}});
    InsereLinha("GC_QUOTA",
                {{"NR_CPF", kCpf},
                 {"NR_ITEM", "01"},
                 {"NR_ORDEM", 1},
                 {"CD_ESPECIE", 1},
                 {"QT_ALIEN", 1000},
                 {"VR_PONDER", 1.2345}});
    InsereLinha("GC_QUOTA",
                {{"NR_CPF", kCpf},
                 {"NR_ITEM", "01"},
                 {"NR_ORDEM", 2},
                 {"CD_ESPECIE", 2},
                 {"QT_ALIEN", 500},
                 {"VR_PONDER", 2.0}});
    // Kind 3 prints the participation layout, with section II and the company block.
    const TTelaGravada tela = Imprime(3, "01");
    ASSERT_EQ(tela.pagina(), 1);
    // The instalment block's line is found at run time, and the tax block's positions are checked
    // relative to it.
    const int prazo = Procura(tela, "ALIENAÇÃO A PRAZO")->linha;
    // The quota rows give 1.000 × 1,2345 = 1.234,50 and 500 × 2,00 = 1.000,00, and 50.000,00 less
    // both is the gain of 47.765,50.
    ConfereNaPagina(tela, 1,
                    {
                        {"II - ALIENAÇÃO DE PARTICIPAÇÃO SOCIETÁRIA FORA DA BOLSA DE VALORES (Valores em Reais)", 5, 0},
                        {"IDENTIFICAÇÃO DA PARTICIPAÇÃO SOCIETÁRIA", 12, 0},
                        {"SOFTWARE AÇAÍ LTDA", 14, 1},
                        {"34.954.848/0001-71", 14, 60},
                        {"RIO DE JANEIRO", 16, 16},
                        {"RJ", 16, 61},
                        {"25/02/2010", 16, 66},
                        {"Ação preferencial nominativa", 19, 1},
                        {"Ação ordinária nominativa", 20, 1},
                        {"1,2345", 24, 31},
                        {"1.234,50", 24, 60},
                        {"1.000,00", 25, 60},
                        {"50.000,00", 32, 14},
                        {"47.765,50", 32, 54},
                        {"Resultado 2 - R$", prazo + 3, 20},
                        {"CÁLCULO DO IMPOSTO", prazo, 34},
                        {"Imposto retido", prazo + 2, 60},
                        {"após comp. - R$", prazo + 3, 71},
                    });
    // The four tax columns read gain, tax, tax withheld and tax after it: 7.164,82 less 6.091,84
    // is 1.072,98.
    EXPECT_EQ(TextosDaLinha(tela, 1, prazo + 4), (QStringList{"47.765,50", "7.164,82", "6.091,84", "1.072,98"}));
    // Columns are collected in write order without sorting, so this also checks the order the four
    // amounts are drawn in.
    QList<int> colunas;
    for (const TextoNaGrade& t : TextosNaGrade(tela))
        if (t.pagina == 1 && t.linha == prazo + 4)
            colunas << t.coluna;
    EXPECT_EQ(colunas, (QList<int>{37, 49, 60, 71}));
}

TEST_F(Demonstrativo, MovelAPrazoTemOImpostoAoLadoDeCadaMes)
{
    InsereMovel(kCpf, "01",
                {{"TX_BEM", "CAMINHÃO"},
                 {"IN_PRAZO", "S"},
                 {"IN_BAIXO", "N"},
                 {"DT_ALIEN", "10/01/2010"},
                 {"VR_ALIEN", 100000.00},
                 {"VR_PAGO", 50000.00}});
    InsereReceitas(kCpf, "2", "01", {{"07", {{"VR_RECEB", 20000.00}}}, {"12", {{"VR_RECEB", 10000.00}}}});
    // Kind 2 prints the movable-item layout, with the tax beside each month received.
    const TTelaGravada tela = Imprime(2, "01");
    const int prazo = Procura(tela, "ALIENAÇÃO A PRAZO")->linha;
    // The movable layout's result heading sits three lines below the instalment title, with the
    // month rows right under it.
    EXPECT_EQ(Procura(tela, "Resultado 3 - R$")->linha, prazo + 3);
    // July's row shows 10.000,00 as 50,00% of the 20.000,00 received, and its tax is 1.500,00.
    EXPECT_EQ(TextosDaLinha(tela, 1, prazo + 4),
              (QStringList{"07", "20.000,00", "50,00", "10.000,00", "10.000,00", "1.500,00"}));
    // December's 10.000,00 gives 5.000,00 at the same 50,00%, with half of July's tax.
    EXPECT_EQ(TextosDaLinha(tela, 1, prazo + 5),
              (QStringList{"12", "10.000,00", "50,00", "5.000,00", "5.000,00", "750,00"}));
    // Only months with a receipt get a row, so the line after December's is empty.
    EXPECT_TRUE(TextosDaLinha(tela, 1, prazo + 6).isEmpty());
}

}  // namespace
