/*
 * Exercises AcessoTabelas' wrappers: AbreTabela, FiltraTabela, FechaTabela, SomaCampo,
 * ExcluiRegistros, GravaPendente and GravaTabela. Most tests insert rows for two CPFs through
 * DadosStore, work on them through one TTabela, and read them back with coluna through a fresh
 * object. Failures are expected as a recorded message box followed by AbortoSilencioso. Raw
 * ErroZelt or ErroBanco is expected only from calls made straight on TTabela.
 */
#include "DadosStore.h"

#include "MensagensGravadas.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/BancoDados.h"
#include "store/ErroBanco.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Two taxpayers, so each filter can be seen leaving the other one's rows out.
const QString kCpfA = "11144477735";
const QString kCpfB = "22233344405";

}  // namespace

// The recorder is a fixture member, so every TEST_F test can read the messages its calls showed.
class AcessoTabelas : public DadosStore {
protected:
    MensagensGravadas mensagens;
};

// This test has no fixture: DefineDiretorioDados points the global data directory at an empty
// temporary folder, and then at a path inside it that does not exist.
TEST(AbreTabela, SemBancoMostraMensagem95ENadaCria)
{
    MensagensGravadas mensagens;
    QTemporaryDir vazio;
    DefineDiretorioDados(vazio.path());
    TTabela t;
    EXPECT_THROW(AbreTabela(t, "CONTRIBU"), AbortoSilencioso);
    // The message names the table, then the folder and the file that are missing.
    EXPECT_EQ(mensagens.textos(),
              QStringList({"Não foi possivel acessar tabela: 'CONTRIBU'. A pasta de dados " +
                           BancoDados::chaveDiretorio(vazio.path()) + " não tem o banco de dados ZELT2010.DB."}));
    EXPECT_EQ(mensagens.mostradas.first().tipo, TipoCaixa::Erro);
    // Clearing the recorder lets the second case be checked on its own.
    mensagens.limpa();
    DefineDiretorioDados(vazio.filePath("nao-existe"));
    EXPECT_THROW(AbreTabela(t, "CONTRIBU"), AbortoSilencioso);
    EXPECT_EQ(mensagens.textos(),
              QStringList({"Não foi possivel acessar tabela: 'CONTRIBU'. A pasta de dados " +
                           BancoDados::chaveDiretorio(vazio.filePath("nao-existe")) + " não existe."}));
    EXPECT_FALSE(t.aberta());
    // Hidden entries are listed too, so a database file or any sidecar file created by the failed
    // open would make this fail.
    EXPECT_TRUE(QDir(vazio.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(AcessoTabelas, TabelaAusenteMostraMensagem95)
{
    // The table is removed through another connection, so the program meets the gap only when it
    // opens the table.
    executaSql(dir(), "DROP TABLE GC_REFORMA");
    TTabela t;
    // The message quotes the name as given, in mixed case and with the suffix, but names the table
    // in upper case without ".db".
    EXPECT_THROW(AbreTabela(t, "Gc_reforma.db"), AbortoSilencioso);
    EXPECT_EQ(mensagens.textos(),
              QStringList({"Não foi possivel acessar tabela: 'Gc_reforma.db'. Tabela GC_REFORMA "
                           "não encontrada no banco de dados " +
                           BancoDados::caminhoBanco(BancoDados::chaveDiretorio(dir())) + "."}));
    TTabela desconhecida;
    EXPECT_THROW(AbreTabela(desconhecida, "GC_NADA"), AbortoSilencioso);
}

TEST_F(AcessoTabelas, VersaoDesconhecidaRecusada)
{
    executaSql(dir(), "PRAGMA user_version = 2");
    TTabela t;
    t.defineDiretorio(dir());
    t.defineNomeTabela("CONTRIBU");
    // Calling abre directly, not through AbreTabela, gives the raw ErroZelt text instead of a
    // message box.
    EXPECT_TRUE(TextoDoErro([&] { t.abre(); }).startsWith("versão desconhecida do banco de dados"));
    EXPECT_FALSE(t.aberta());
}

TEST_F(AcessoTabelas, AbreComIndiceEFiltro)
{
    insere("GC_APURA", {{"NR_CPF", kCpfA}, {"CD_NATUR", "2"}, {"NR_ITEM", "01"}});
    insere("GC_APURA", {{"NR_CPF", kCpfA}, {"CD_NATUR", "1"}, {"NR_ITEM", "02"}});
    insere("GC_APURA", {{"NR_CPF", kCpfB}, {"CD_NATUR", "1"}, {"NR_ITEM", "01"}});
    TTabela t;
    // Index "NR_CPF;NR_ITEM" puts kCpfA's item 01 first, even though it was inserted with CD_NATUR
    // 2 and after nothing else.
    AbreTabela(t, "GC_APURA.DB", "NR_CPF;NR_ITEM", "NR_CPF = '" + kCpfA + "'");
    EXPECT_EQ(t.diretorio(), dir());
    EXPECT_TRUE(t.filtrado());
    EXPECT_EQ(t.quantidade(), 2);
    EXPECT_EQ(t["NR_ITEM"].comoTexto(), "01");

    // The narrower filter leaves only item 02 and moves to its row.
    FiltraTabela(t, "NR_CPF = '" + kCpfA + "' AND CD_NATUR = '1' AND NR_ITEM = '02'");
    EXPECT_EQ(t.quantidade(), 1);
    EXPECT_TRUE(t.inicio());

    // The edit is left pending; FechaTabela must write it before closing, which the coluna read
    // below confirms.
    t.edita();
    t["VR_ALIEN"].defineNumero(10);
    FechaTabela(t);
    EXPECT_FALSE(t.aberta());
    EXPECT_TRUE(t.filtro().isEmpty());
    EXPECT_TRUE(t.nomeTabela().isEmpty());
    EXPECT_EQ(coluna("GC_APURA", "VR_ALIEN", "NR_ITEM = '02'"), QStringList({"10"}));
}

// Filtering again with the filter in force: the table goes to the first row,
// writes a pending edit first and shows what other table objects wrote.
TEST_F(AcessoTabelas, MesmoFiltroDeNovo)
{
    for (const char* mes : {"01", "02", "03"})
        insere("GC_ALIEN", {{"NR_CPF", kCpfA}, {"CD_NATUR", "1"}, {"NR_ITEM", "01"}, {"NR_MES", mes}});
    insere("GC_ALIEN", {{"NR_CPF", kCpfB}, {"CD_NATUR", "1"}, {"NR_ITEM", "01"}, {"NR_MES", "01"}});
    const QString filtro = "NR_CPF = '" + kCpfA + "' AND CD_NATUR = '1' AND NR_ITEM = '01'";
    TTabela t;
    AbreTabela(t, "GC_ALIEN", "NR_CPF;NR_MES", filtro);

    // Position 2 is the third row in NR_CPF;NR_MES order, which is month 03.
    t.vaiParaPosicao(2);
    t.edita();
    t["VR_RECEB"].defineNumero(7);
    // Refiltering with the same filter still writes the pending edit and goes back to position 0.
    FiltraTabela(t, filtro);
    EXPECT_EQ(t.estado(), EstadoTabela::Navegando);
    EXPECT_EQ(t.posicao(), 0);
    EXPECT_TRUE(t.inicio());
    EXPECT_FALSE(t.fim());
    EXPECT_EQ(t["NR_MES"].comoTexto(), "01");
    EXPECT_EQ(coluna("GC_ALIEN", "VR_RECEB", "NR_MES = '03'"), QStringList({"7"}));

    // A second object writes month 00. t has already read its rows and must pick up this row when
    // it refilters.
    TTabela outra;
    AbreTabela(outra, "GC_ALIEN", "NR_CPF;NR_MES", filtro);
    outra.insere();
    outra["NR_CPF"].defineTexto(kCpfA);
    outra["CD_NATUR"].defineTexto("1");
    outra["NR_ITEM"].defineTexto("01");
    outra["NR_MES"].defineTexto("00");
    outra.grava();
    // Moving to the last row first shows that the refilter resets the position, not only the row
    // list.
    t.ultimo();
    FiltraTabela(t, filtro);
    EXPECT_EQ(t.quantidade(), 4);
    EXPECT_EQ(t.posicao(), 0);
    // Month 00 now sorts first, so position 0 is the row the other object wrote.
    EXPECT_EQ(t["NR_MES"].comoTexto(), "00");
}

TEST_F(AcessoTabelas, SomaTruncaCadaSomaParcial)
{
    // Each running total is truncated to two decimals before the next value is added. For
    // VR_APLICA this gives 10.129 → 10.12, then 20.249 → 20.24, 30.369 → 30.36, and 40.489 →
    // 40.48.
    for (const char* mes : {"01", "02", "03", "04"})
        insere("GC_ALIEN",
               {{"NR_CPF", kCpfA},
                {"CD_NATUR", "1"},
                {"NR_ITEM", "01"},
                {"NR_MES", mes},
                {"VR_RECEB", 0.006},
                {"VR_APLICA", 10.129}});
    insere("GC_ALIEN",
           {{"NR_CPF", kCpfB}, {"CD_NATUR", "1"}, {"NR_ITEM", "01"}, {"NR_MES", "01"}, {"VR_RECEB", 1000.0}});
    // kCpfB's 1000.0 is filtered out, so it must not reach either sum.
    auto t = abre("GC_ALIEN", "NR_CPF = '" + kCpfA + "'");
    t->vaiParaPosicao(2);
    // 0.006 is cut to 0 at every step; a plain sum would give 0.024.
    EXPECT_DOUBLE_EQ(SomaCampo(*t, "VR_RECEB"), 0.0);
    EXPECT_DOUBLE_EQ(SomaCampo(*t, "VR_APLICA"), 40.48);  // 10.12, 20.24, 30.36, 40.48
    // SomaCampo walks every row yet leaves the cursor where it found it.
    EXPECT_EQ(t->posicao(), 2);
    EXPECT_FALSE(t->fim());
}

TEST_F(AcessoTabelas, ExcluiRegistrosDoFiltro)
{
    for (const auto& cpf : {kCpfA, kCpfB})
        for (const char* item : {"01", "02"})
            insere("GC_BMOVE", {{"NR_CPF", cpf}, {"NR_ITEM", item}});
    TTabela t;
    t.defineDiretorio(dir());
    t.defineNomeTabela("GC_BMOVE");
    // The table object was never opened; ExcluiRegistros opens it itself and afterwards leaves it
    // filtered with an empty filter.
    ExcluiRegistros(t, "NR_CPF = '" + kCpfA + "'");
    EXPECT_TRUE(t.aberta());
    EXPECT_TRUE(t.filtrado());
    EXPECT_TRUE(t.filtro().isEmpty());
    EXPECT_EQ(coluna("GC_BMOVE", "NR_CPF"), QStringList({kCpfB, kCpfB}));
}

TEST_F(AcessoTabelas, ExcluiRegistrosTudoOuNada)
{
    for (const char* item : {"01", "02", "03"})
        insere("GC_BMOVE", {{"NR_CPF", kCpfA}, {"NR_ITEM", item}});
    TTabela t;
    t.defineDiretorio(dir());
    t.defineNomeTabela("GC_BMOVE");
    int excluidas = 0;
    // The hook runs before each row is deleted and throws on the third, after two rows are already
    // gone.
    t.antesDeExcluir = [&](TTabela&) {
        if (++excluidas == 3)
            throw ErroZelt("falha no meio");
    };
    EXPECT_THROW(ExcluiRegistros(t, "NR_CPF = '" + kCpfA + "'"), ErroZelt);
    // All three rows are still there, so the two deletions were undone together with the failed
    // one.
    EXPECT_EQ(coluna("GC_BMOVE", "NR_ITEM"), QStringList({"01", "02", "03"}));
    t.primeiro();
    EXPECT_EQ(t.quantidade(), 3) << "the table object reads the rows back after the rollback";
}

TEST_F(AcessoTabelas, GravaPendenteMostraMensagem95)
{
    insere("GC_BMOVE", {{"NR_CPF", kCpfA}, {"NR_ITEM", "01"}});
    TTabela t;
    AbreTabela(t, "GC_BMOVE");
    GravaPendente(t);  // browsing: nothing to do
    // kCpfA with item 01 already exists, so this insert breaks the NR_CPF;NR_ITEM key.
    t.acrescenta();
    t["NR_CPF"].defineTexto(kCpfA);
    t["NR_ITEM"].defineTexto("01");
    EXPECT_THROW(GravaTabela(t), AbortoSilencioso);
    EXPECT_EQ(
        mensagens.textos(),
        QStringList(
            {"Não foi possivel acessar tabela: 'GC_BMOVE'. Chave duplicada na tabela GC_BMOVE (NR_CPF;NR_ITEM)."}));
    // The failed write leaves the row in insert state, so a field can be corrected and GravaTabela
    // called again without re-entering the rest.
    EXPECT_EQ(t.estado(), EstadoTabela::Inserindo);
    t["NR_ITEM"].defineTexto("02");
    GravaTabela(t);
    EXPECT_EQ(coluna("GC_BMOVE", "NR_ITEM"), QStringList({"01", "02"}));
}
