// How lines are made, how buyers are classified, and how a run ends early:
// stopped by the user or by a table that cannot be opened.
#include "DadosTeste.h"
#include "DadosVerificacao.h"
#include "ImpressaoQt.h"
#include "MensagensGravadas.h"
#include "shell/Configuracao.h"
#include "store/BancoDados.h"
#include "verify/ClassificaAdquirente.h"
#include "verify/LinhasPendencia.h"
#include "verify/VerificaPendencias.h"

#include <gtest/gtest.h>

namespace {

// Each case calls AdicionaPendencia on a fresh list with section "SEC" and a running count. A
// count of 0 puts the "=SEC" title line before the item line, and any other count adds the item
// line alone. The return value is the count plus one when a line was added, and the count
// unchanged when nothing was added.
TEST(AdicionaPendencia, MontaALinhaEContaPorTipo)
{
    // One call and what it must leave behind. The letter of each expected line ("E" or "A")
    // decides whether erros or avisos is 1.
    struct Caso {
        CodigoMensagem codigo;
        const char* texto;
        int contagem;
        const char* complemento;
        QStringList linhas;  // appended, title included
        int erros, avisos;
    };
    const Caso casos[] = {
        {kCodigoTextoLivre,
         "E - Endereço não informado",
         0,
         "Item 01",
         {"=SEC", "E - Endereço não informado: Item 01"},
         1,
         0},
        {kCodigoTextoLivre, "E - Endereço não informado", 3, "Item 01", {"E - Endereço não informado: Item 01"}, 1, 0},
        {MsgFaltaNumeroEndereco, "AVISO", 0, "Item 02", {"=SEC", "A - Endereço incompleto, número: Item 02"}, 0, 1},
        {MsgCpfCnpjInvalido,
         "ERRO",
         1,
         "111.111.111-11",
         {"E - Número de Inscrição no CPF/CNPJ inválido: 111.111.111-11"},
         1,
         0},
        {MsgNomeVazio, "ERRO", 1, "", {"E - Nome deve ser preenchido."}, 1, 0},
        {kCodigoTextoLivre, "", 5, "", {}, 0, 0},
    };
    // A new TPendencias per case, so titles, totals and signal counts never carry over from the
    // previous case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TPendencias lista(kCpfTeste);
        int totaisMostrados = 0;
        // Counts how often totaisMudaram fires during the single AdicionaPendencia call below.
        QObject::connect(&lista, &TPendencias::totaisMudaram, [&] { ++totaisMostrados; });
        // With a message code, the line text comes from the code rather than from texto.
        // MsgFaltaNumeroEndereco with "AVISO" yields "A - Endereço incompleto, número". The
        // complement follows ": ", and an empty complement leaves the colon out, as MsgNomeVazio
        // shows.
        const int nova = AdicionaPendencia(c.codigo, c.texto, c.contagem, c.complemento, lista, "SEC");
        EXPECT_EQ(lista.Linhas(), c.linhas);
        // Worked: the first case has count 0 and adds two lines, so it returns 1. The second has
        // count 3 and returns 4. The last, free text "" with count 5, adds nothing and returns 5.
        EXPECT_EQ(nova, c.linhas.isEmpty() ? c.contagem : c.contagem + 1);
        EXPECT_EQ(lista.TotalErros(), c.erros);
        EXPECT_EQ(lista.TotalAvisos(), c.avisos);
        // The signal is expected once exactly when no line was appended, and never when one was.
        EXPECT_EQ(totaisMostrados, c.linhas.isEmpty() ? 1 : 0);
    }
}

// A section is closed with its own pendency count. Only a count of 0 appends "O" + title + ".", so
// the closing after 2 pendencies adds nothing.
TEST(FechaSecao, SoASecaoSemPendenciasGanhaLinhaOk)
{
    TPendencias lista(kCpfTeste);
    FechaSecao(lista, 0, "BENS MÓVEIS");
    FechaSecao(lista, 2, "BENS IMÓVEIS");
    EXPECT_EQ(lista.Linhas(), QStringList{"OBENS MÓVEIS."});
}

// Zero-pads to three digits but never truncates, so 1234 keeps all four.
TEST(TextoTotal, TresAlgarismosNoMinimo)
{
    EXPECT_EQ(TextoTotal(0), "000");
    EXPECT_EQ(TextoTotal(2), "002");
    EXPECT_EQ(TextoTotal(1234), "1234");
}

// Eleven or fourteen plain digits pass only with their check digits right: changing the last digit
// of the valid CPF makes it invalid. Repeated digits, all zeros, punctuation and an empty number
// fail too. A name of only spaces counts as missing, and both failures together give the combined
// class.
TEST(ClassificaAdquirente, NumeroENome)
{
    struct Caso {
        const char* numero;
        const char* nome;
        ClasseAdquirente classe;
    };
    const Caso casos[] = {
        {"52998224725", "JOAO", AdquirenteCorreto},
        {"11222333000181", "EMPRESA", AdquirenteCorreto},
        {"52998224725", "", AdquirenteSemNome},
        {"52998224725", "   ", AdquirenteSemNome},
        {"52998224724", "JOAO", AdquirenteNumeroInvalido},
        {"11111111111", "JOAO", AdquirenteNumeroInvalido},
        {"00000000000000", "JOAO", AdquirenteNumeroInvalido},
        {"529.982.247-25", "JOAO", AdquirenteNumeroInvalido},
        {"", "JOAO", AdquirenteNumeroInvalido},
        {"", "", AdquirenteNumeroENomeInvalidos},
        {"1234", " ", AdquirenteNumeroENomeInvalidos},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ClassificaAdquirente(c.numero, c.nome), c.classe) << c.numero << " / " << c.nome;
}

// Each test gets its own data directory and message recorder. TearDown installs an empty window
// hook so later tests run with no window.
class FimAntecipado : public ::testing::Test {
protected:
    void TearDown() override { InstalaJanelaVerificacao({}); }

    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

// The user stops at the n-th turn the run gives the window.
void InterrompeNaVez(int vez)
{
    // The hook gets the pendency list and runs the whole verification inside itself. That is why
    // deixaRodar may capture the local counter by reference: the counter lives until
    // ExecutaVerificacao returns.
    InstalaJanelaVerificacao([vez](TPendencias& p) {
        int vezes = 0;
        p.deixaRodar = [&p, &vezes, vez] {
            // Worked: with vez 4, the first three turns only count and the fourth calls
            // Interrompe.
            if (++vezes == vez)
                p.Interrompe();
        };
        ExecutaVerificacao(p);
    });
}

TEST_F(FimAntecipado, InterrupcaoDoUsuarioDeixaALista)
{
    InsereContribuinte();
    MovelCorreto("01", {{"TX_OPER", QVariant()}});
    MovelCorreto("02", {{"TX_OPER", QVariant()}});
    // Turns: the taxpayer section, after it, after the empty real-estate
    // section, after item 01.
    InterrompeNaVez(4);
    // With true the run goes through the installed window hook. The result is read after the hook
    // returns.
    const ResultadoVerificacao r = VerificaPendencias(kCpfTeste, true);
    EXPECT_EQ(r.codigo, VerificacaoInterrompida);
    // Item 02's missing description never appears and erros counts only item 01. The lines and
    // totals gathered before the stop are kept.
    EXPECT_EQ(r.linhas,
              (QStringList{kLinhaOkContribuinte, "=BENS MÓVEIS", "E - Descrição da operação não informada: Item 01"}));
    EXPECT_EQ(r.erros, 1);
}

// Stopping on the first turn, inside the taxpayer section, leaves no lines at all, not even the
// taxpayer's OK line.
TEST_F(FimAntecipado, InterrupcaoNaSecaoDoContribuinteNaoDaOk)
{
    InsereContribuinte();
    InterrompeNaVez(1);
    const ResultadoVerificacao r = VerificaPendencias(kCpfTeste, true);
    EXPECT_EQ(r.codigo, VerificacaoInterrompida);
    EXPECT_TRUE(r.linhas.isEmpty());
}

// With true but no hook installed, the run still finishes and reports the plain clean result.
TEST_F(FimAntecipado, SemJanelaInstaladaARodadaInterativaESilenciosa)
{
    InsereContribuinte();
    const ResultadoVerificacao r = VerificaPendencias(kCpfTeste, true);
    EXPECT_EQ(r.codigo, VerificacaoLimpa);
    EXPECT_EQ(r.linhas, QStringList{kLinhaOkContribuinte});
}

// Correct rows for all three kinds are stored, then one table is dropped. The lines show how far
// the run got before it stopped. Exactly one message is shown, naming the table and the database
// path.
TEST(TabelaAusente, ParaARodadaComAMensagem95)
{
    struct Caso {
        const char* tabela;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"CONTRIBU", {}},
        {"GC_APURA", {kLinhaOkContribuinte}},
        {"GC_QUOTA", {kLinhaOkContribuinte, "OBENS MÓVEIS."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // Directory and recorder are scoped to one case, so each drop happens in a fresh database.
        DiretorioTeste dados;
        MensagensGravadas mensagens;
        InsereContribuinte();
        MovelCorreto("01");
        ParticipacaoCorreta("01");
        // The database is opened on the same directory the verification reads.
        BancoDados::abre(DiretorioDados())->executa(QStringLiteral("DROP TABLE %1").arg(c.tabela));

        // Run with false, so no window hook is involved in the stop.
        const ResultadoVerificacao r = VerificaPendencias(kCpfTeste, false);
        EXPECT_EQ(r.codigo, VerificacaoInterrompida);
        EXPECT_EQ(r.linhas, c.linhas);
        EXPECT_EQ(mensagens.textos(),
                  QStringList{
                      QStringLiteral(
                          "Não foi possivel acessar tabela: '%1'. Tabela %1 não encontrada no banco de dados %2.")
                          .arg(c.tabela, BancoDados::caminhoBanco(BancoDados::chaveDiretorio(DiretorioDados())))});
    }
}

}  // namespace
