// The print run over taxpayers: which items, months and pages each job
// gets, and how a cancelled or failed run ends.
#include "ApoioImpressao.h"
#include "DadosTeste.h"
#include "ImpressaoQt.h"
#include "MensagensGravadas.h"
#include "engine/Bens.h"
#include "print/Darf.h"
#include "print/DestinoImpressao.h"
#include "print/FormatosImpressao.h"
#include "print/TImpressao.h"
#include "shell/Convencoes.h"

#include <gtest/gtest.h>

namespace {

const QString kCpf = QStringLiteral("11144477735");
const QString kOutroCpf = QStringLiteral("52998224725");

// The DARFs of a job: (period, due date, amount) of each upper copy.
struct Darf {
    QString periodo;
    QString vencimento;
    QString valor;
    // Defaulted equality lets EXPECT_EQ compare whole lists of DARFs field by field.
    bool operator==(const Darf&) const = default;
};

// gtest uses this to print a Darf when a comparison fails.
void PrintTo(const Darf& d, std::ostream* saida)
{
    *saida << d.periodo.toStdString() << ' ' << d.vencimento.toStdString() << ' ' << d.valor.toStdString();
}

// Each page holds one DARF; the last text on rows 2, 10 and 12 gives its period, due date and
// amount, so each of those rows must have text.
QList<Darf> DarfsDe(const TTelaGravada& tela)
{
    QList<Darf> r;
    for (int pagina = 1; pagina <= tela.pagina(); ++pagina)
        r.append({TextosDaLinha(tela, pagina, 2).last(), TextosDaLinha(tela, pagina, 10).last(),
                  TextosDaLinha(tela, pagina, 12).last()});
    return r;
}

class ExecucaoImpressao : public ::testing::Test {
protected:
    // dir_ is built before SetUp runs, so these rows land in the test folder; both taxpayers start
    // with no items.
    void SetUp() override
    {
        for (const auto& [cpf, nome] : {std::pair{kCpf, "MARIA DA SILVA"}, {kOutroCpf, "JOSÉ SOUZA"}})
            InsereLinha(QStringLiteral("CONTRIBU"), {{"NR_CPF", cpf}, {"NM_NOME", nome}});
    }

    // Three identical cash sales, each a gain of 50.000,00 - 40.000,00 = 10.000,00.
    static void TresMoveis(const QString& cpf)
    {
        for (const char* item : {"01", "02", "03"})
            InsereMovel(cpf, item,
                        {{"TX_BEM", QStringLiteral("BEM %1").arg(item)},
                         {"IN_BAIXO", "N"},
                         {"DT_ALIEN", "15/03/2010"},
                         {"VR_ALIEN", 50000.00},
                         {"VR_PAGO", 40000.00}});
    }

    DiretorioTeste dir_;
    MensagensGravadas mensagens_;
};

// A run with default choices: one job per taxpayer, each item on its own page, then consolidation.
TEST_F(ExecucaoImpressao, TodosImprimeCadaItemNumaPaginaEAConsolidacao)
{
    TresMoveis(kCpf);
    InsereImovel(kCpf, "01",
                 {{"TX_BEM", "APARTAMENTO"},
                  {"DT_AQUIS", "10/03/1995"},
                  {"VR_ALIEN", 90000.00},
                  {"VR_PAGO", 80000.00},
                  {"IN_BAIXO", "N"}});
    TresMoveis(kOutroCpf);
    DestinoGravado destino;
    TImpressao impressao(destino, {});
    const ResultadoImpressao r = impressao.Executa({kCpf, kOutroCpf});
    EXPECT_TRUE(r.impresso);
    EXPECT_FALSE(r.falhou);
    EXPECT_EQ(MensagemFimImpressao(r, false), "Fim de impressão.");

    // One job per taxpayer, in order.
    ASSERT_EQ(destino.Trabalhos().size(), 2);
    EXPECT_EQ(destino.Trabalhos()[0].cpf, kCpf);
    EXPECT_EQ(destino.Trabalhos()[1].cpf, kOutroCpf);
    const TTelaGravada& tela = destino.Trabalhos()[0].paginas;
    // Real estate, then movable goods, then the consolidation page.
    ASSERT_EQ(tela.pagina(), 6);
    const QStringList descricoes = {"APARTAMENTO", "BEM 01", "BEM 02", "BEM 03"};
    for (int i = 0; i < descricoes.size(); ++i)
        EXPECT_EQ(Procura(tela, descricoes[i])->pagina, i + (i == 0 ? 1 : 2)) << i;
    EXPECT_EQ(Procura(tela, "CONSOLIDAÇÃO DOS RESULTADOS DOS ZELT - R$")->pagina, 6);
    const TotaisBens t = ObtemTotais(kCpf);
    // Row 10 of the consolidation page holds the four totals in this order.
    EXPECT_EQ(TextosDaLinha(tela, 6, 10),
              (QStringList{FormataValor(t.ImpostoDevido), FormataValor(t.ImpostoPago), FormataValor(t.IsentoItens),
                           FormataValor(t.Tributavel)}));
    // The three movable sales alone give 4.500,00, so anything above that shows the real estate
    // item counted too.
    EXPECT_GT(t.ImpostoDevido, 4500);
    EXPECT_EQ(Procura(destino.Trabalhos()[1].paginas, "NOME: JOSÉ SOUZA")->pagina, 1);
}

TEST_F(ExecucaoImpressao, ItensEscolhidosPeloProprioNumero)
{
    TresMoveis(kCpf);
    SelecaoImpressao selecao;
    // Items are chosen by their own numbers, and one with no matching item is passed over; an
    // empty list for kind 1 prints none of that kind.
    selecao.itens[2] = QStringList{"03", "07"};  // 07 does not exist
    selecao.itens[1] = QStringList{};
    selecao.consolidacao = false;
    DestinoGravado destino;
    const ResultadoImpressao r = TImpressao(destino, selecao).Executa({kCpf});
    EXPECT_TRUE(r.impresso);
    ASSERT_EQ(destino.Trabalhos().size(), 1);
    const TTelaGravada& tela = destino.Trabalhos()[0].paginas;
    EXPECT_EQ(tela.pagina(), 1);
    EXPECT_TRUE(Procura(tela, "BEM 03"));
    EXPECT_FALSE(Procura(tela, "BEM 01"));
}

// A failure ends the whole run: the job being built is discarded and the second taxpayer is never
// reached.
TEST_F(ExecucaoImpressao, FalhaAoDesenharParaComErroQueNomeiaCpfEItem)
{
    TresMoveis(kCpf);
    TresMoveis(kOutroCpf);
    // The first taxpayer's item 02 cannot be drawn.
    DestinoQueFalha destino(QStringLiteral("BEM 02"));
    const ResultadoImpressao r = TImpressao(destino, {}).Executa({kCpf, kOutroCpf});
    EXPECT_TRUE(r.falhou);
    EXPECT_EQ(r.erro, "Erro na impressão do CPF 111.444.777-35, bem móvel item 02: falha simulada");
    EXPECT_EQ(MensagemFimImpressao(r, false), r.erro);
    // The failed job is dropped, and the run stops there.
    EXPECT_TRUE(destino.Trabalhos().isEmpty());
}

// Jobs already delivered stay delivered when a later taxpayer fails.
TEST_F(ExecucaoImpressao, FalhaNoSegundoContribuinteMantemOPrimeiro)
{
    TresMoveis(kCpf);
    InsereMovel(kOutroCpf, "01", {{"TX_BEM", "LANCHA"}, {"DT_ALIEN", "15/03/2010"}});
    DestinoQueFalha destino(QStringLiteral("LANCHA"));
    const ResultadoImpressao r = TImpressao(destino, {}).Executa({kCpf, kOutroCpf});
    EXPECT_TRUE(r.falhou);
    EXPECT_TRUE(r.erro.contains("CPF 529.982.247-25, bem móvel item 01"));
    ASSERT_EQ(destino.Trabalhos().size(), 1);
    EXPECT_EQ(destino.Trabalhos()[0].cpf, kCpf);
}

// interrompe is asked at each step and says stop once asked more than c.perguntas times. In the
// second case, 1 taxpayer + 2 kinds + 3 items + 1 consolidation = 7 steps answered, so the eighth,
// at the second taxpayer, stops the run.
TEST_F(ExecucaoImpressao, CancelarDescartaODocumentoPelaMetade)
{
    TresMoveis(kCpf);
    TresMoveis(kOutroCpf);
    const struct {
        const char* nome;
        int perguntas;  // answered "go on" before the stop
        int entregues;
    } casos[] = {
        // Taxpayer, kind 1, kind 2, item 01: then stop, within the first.
        {"no meio do primeiro", 4, 0},
        // The first taxpayer's items and consolidation done, stop before the second.
        {"antes do segundo", 7, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DestinoGravado destino;
        TImpressao impressao(destino, {});
        int perguntas = 0;
        impressao.interrompe = [&] { return ++perguntas > c.perguntas; };
        const ResultadoImpressao r = impressao.Executa({kCpf, kOutroCpf});
        EXPECT_TRUE(r.cancelado);
        EXPECT_EQ(r.entregues, c.entregues);
        // Even with a PDF folder given, an interrupted run reports the count rather than the
        // folder.
        EXPECT_EQ(MensagemFimImpressao(r, false, "/tmp/pdf"),
                  QStringLiteral("Impressão interrompida. Contribuintes impressos: %1 de 2.").arg(c.entregues));
        // Only whole documents went out, each with its consolidation page.
        ASSERT_EQ(destino.Trabalhos().size(), c.entregues);
        for (const auto& trabalho : destino.Trabalhos())
            EXPECT_TRUE(Procura(trabalho.paginas, "CONSOLIDAÇÃO DOS RESULTADOS DOS ZELT - R$"));
    }
}

TEST_F(ExecucaoImpressao, AndamentoContaOsContribuintes)
{
    TresMoveis(kCpf);
    TresMoveis(kOutroCpf);
    DestinoGravado destino;
    TImpressao impressao(destino, {});
    QStringList vistos;
    // aoProgredir is called during the run; only the distinct counter texts are kept.
    impressao.aoProgredir = [&] {
        if (!vistos.contains(impressao.TextoContribuinte()))
            vistos << impressao.TextoContribuinte();
    };
    impressao.Executa({kCpf, kOutroCpf});
    EXPECT_EQ(vistos, QStringList({"Contribuinte 1 de 2", "Contribuinte 2 de 2"}));

    // A taxpayer alone has nothing to count.
    TImpressao sozinho(destino, {});
    sozinho.Executa({kCpf});
    EXPECT_EQ(sozinho.TextoContribuinte(), QString());
}

TEST_F(ExecucaoImpressao, FimDeImpressaoEmPdfDizAPasta)
{
    ResultadoImpressao r;
    r.impresso = true;
    EXPECT_EQ(MensagemFimImpressao(r, false), "Fim de impressão.");
    // The folder is named only when the second argument says the output was PDF.
    EXPECT_EQ(MensagemFimImpressao(r, true, "/home/ana/darf"),
              "Fim de impressão. Os arquivos foram gravados na pasta /home/ana/darf.");
}

// A taxpayer with no items still gets a consolidation page of zeros; with consolidation off too,
// nothing is printed and only the message's opening words are compared.
TEST_F(ExecucaoImpressao, SemItensImprimeSoAConsolidacao)
{
    DestinoGravado destino;
    const ResultadoImpressao r = TImpressao(destino, {}).Executa({kCpf});
    EXPECT_TRUE(r.impresso);
    ASSERT_EQ(destino.Trabalhos().size(), 1);
    EXPECT_EQ(TextosDaLinha(destino.Trabalhos()[0].paginas, 1, 10), (QStringList{"0,00", "0,00", "0,00", "0,00"}));

    SelecaoImpressao nenhum;
    nenhum.consolidacao = false;
    const ResultadoImpressao nada = TImpressao(destino, nenhum).Executa({kCpf});
    EXPECT_FALSE(nada.impresso);
    EXPECT_EQ(MensagemFimImpressao(nada, false).left(42), "Não foi realizada a impressão porque o CPF");
}

TEST_F(ExecucaoImpressao, ConsolidacaoSozinha)
{
    TresMoveis(kCpf);
    DestinoGravado destino;
    // ImprimeResumo delivers the consolidation alone as its own job type.
    const ResultadoImpressao r = TImpressao(destino, {}).ImprimeResumo(kCpf);
    EXPECT_TRUE(r.impresso);
    ASSERT_EQ(destino.Trabalhos().size(), 1);
    EXPECT_EQ(destino.Trabalhos()[0].tipo, TipoTrabalho::Consolidacao);
    const TTelaGravada& tela = destino.Trabalhos()[0].paginas;
    EXPECT_EQ(tela.pagina(), 1);
    EXPECT_EQ(Procura(tela, "CONSOLIDAÇÃO DOS RESULTADOS DOS ZELT - R$")->linha, 6);
    EXPECT_EQ(Procura(tela, "Imposto devido")->linha, 8);
    // Three sales with a gain of 10.000,00 each.
    EXPECT_EQ(TextosDaLinha(tela, 1, 10), (QStringList{"4.500,00", "0,00", "0,00", "30.000,00"}));
    EXPECT_EQ(Procura(tela, "Página 1")->linha, 64);
}

TEST_F(ExecucaoImpressao, DarfsDasParcelasEDaVendaAVista)
{
    // Sold on 10/01/2010 for 100.000,00 with a gain of half: receipts in
    // July, November (tax 9,99: refused) and December.
    InsereMovel(kCpf, "01",
                {{"TX_BEM", "CAMINHÃO"},
                 {"IN_PRAZO", "S"},
                 {"IN_BAIXO", "N"},
                 {"DT_ALIEN", "10/01/2010"},
                 {"VR_ALIEN", 100000.00},
                 {"VR_PAGO", 50000.00}});
    // At half gain, July's 20.000,00 gives 10.000,00 gained and 1.500,00 tax, December's 10.000,00
    // gives 750,00, and November's 133,20 gives 66,60 gained and 9,99 tax.
    InsereReceitas(kCpf, "2", "01",
                   {{"07", {{"VR_RECEB", 20000.00}}},
                    {"11", {{"VR_RECEB", 133.20}}},
                    {"12", {{"VR_RECEB", 10000.00}}}});
    // A cash sale of 15/03/2010 with tax due 1.500,00.
    InsereMovel(kCpf, "02",
                {{"TX_BEM", "LANCHA"},
                 {"IN_BAIXO", "N"},
                 {"DT_ALIEN", "15/03/2010"},
                 {"VR_ALIEN", 50000.00},
                 {"VR_PAGO", 40000.00}});
    SelecaoImpressao selecao;
    selecao.darf = true;
    DestinoGravado destino;
    const ResultadoImpressao r = TImpressao(destino, selecao).Executa({kCpf});
    EXPECT_TRUE(r.impresso);
    EXPECT_EQ(MensagemFimImpressao(r, true), "Fim de impressão.");
    ASSERT_EQ(destino.Trabalhos().size(), 1);
    EXPECT_EQ(destino.Trabalhos()[0].tipo, TipoTrabalho::Darf);
    // The instalment DARFs carry the sale date as their period; the November one is missing from
    // the list.
    EXPECT_EQ(DarfsDe(destino.Trabalhos()[0].paginas),
              (QList<Darf>{{"10/01/2010", "31/08/2010", "1.500,00"},
                           {"10/01/2010", "31/01/2011", "750,00"},
                           {"15/03/2010", "30/04/2010", "1.500,00"}}));
    // The warning says which slip was left out.
    ASSERT_EQ(mensagens_.textos().size(), 1);
    EXPECT_TRUE(mensagens_.textos()[0].startsWith(TextoDarfAbaixoDoMinimo()));
    EXPECT_TRUE(mensagens_.textos()[0].endsWith("CPF " + FormataCpfCnpjImpressao(kCpf) +
                                                ", bem móvel 01, mês 11/2010: R$ 9,99."))
        << qPrintable(mensagens_.textos()[0]);

    // Only the months chosen.
    selecao.meses = {3, 12};
    DestinoGravado meses;
    TImpressao(meses, selecao).Executa({kCpf});
    EXPECT_EQ(DarfsDe(meses.Trabalhos()[0].paginas),
              (QList<Darf>{{"10/01/2010", "31/01/2011", "750,00"}, {"15/03/2010", "30/04/2010", "1.500,00"}}));
}

// A DARF run with nothing owed delivers no job and ends with its own message.
TEST_F(ExecucaoImpressao, SemImpostoNaoHaDarf)
{
    // Small value: exempt.
    InsereMovel(kCpf, "01",
                {{"TX_BEM", "CARRO"},
                 {"IN_BAIXO", "N"},
                 {"DT_ALIEN", "15/03/2010"},
                 {"VR_ALIEN", 30000.00},
                 {"VR_PAGO", 20000.00}});
    SelecaoImpressao selecao;
    selecao.darf = true;
    DestinoGravado destino;
    const ResultadoImpressao r = TImpressao(destino, selecao).Executa({kCpf});
    EXPECT_FALSE(r.impresso);
    EXPECT_TRUE(destino.Trabalhos().isEmpty());
    EXPECT_EQ(MensagemFimImpressao(r, true), "Não existe Darf a ser impresso.");
}

}  // namespace
