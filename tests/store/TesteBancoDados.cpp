/*
 * Tests the SQLite layer under the tables. They check the schema and reference rows of a new
 * database, CriaDiretorioDados, and how Transacao commits and rolls back, both on its own and
 * nested. They also check how committed changes from other connections become visible. Writes made
 * through table objects are read back with coluna, and ExecutaEmOutraConexao plays a second
 * process's connection. The zelt2010-lote binary is driven through QProcess.
 */
#include "DadosStore.h"
#include "OutraConexao.h"

#include "shell/Erros.h"
#include "store/BancoDados.h"
#include "store/CriacaoDados.h"
#include "store/ErroBanco.h"
#include "store/Esquema.h"
#include "store/Transacao.h"

#include <QDir>
#include <QFile>
#include <QProcess>

class BancoDadosTeste : public DadosStore { };

TEST_F(BancoDadosTeste, CriaTodasAsTabelasComOsCamposDoEsquema)
{
    // Fields typed Valor or Numero map to REAL columns, Inteiro or Curto to INTEGER, and anything
    // else to TEXT. Obrigatorio maps to NOT NULL, shown as " !".
    auto banco = BancoDados::abre(dir());
    for (const auto& def : Esquema::tabelas()) {
        SCOPED_TRACE(def.nome.toStdString());
        // The table name is bound as a parameter; each column turns into text such as "NR_CPF TEXT
        // !".
        ConsultaSqlite q = banco->executa("SELECT name, type, \"notnull\" FROM pragma_table_info(?)", {def.nome});
        QStringList colunas, esperadas;
        while (q.proxima())
            colunas << q.valor(0).toString() + " " + q.valor(1).toString() + (q.valor(2).toBool() ? " !" : "");
        for (const auto& c : def.campos)
            esperadas << c.nome + " " +
                    (c.tipo == TipoCampo::Valor || c.tipo == TipoCampo::Numero        ? "REAL"
                         : c.tipo == TipoCampo::Inteiro || c.tipo == TipoCampo::Curto ? "INTEGER"
                                                                                      : "TEXT") +
                    (c.obrigatorio ? " !" : "");
        EXPECT_EQ(colunas, esperadas);
    }
    // The Nom_Cont index has NM_NOME as its first column.
    ConsultaSqlite indice = banco->executa("SELECT name FROM pragma_index_info('Nom_Cont')");
    ASSERT_TRUE(indice.proxima());
    EXPECT_EQ(indice.valor(0).toString(), "NM_NOME");
}

TEST_F(BancoDadosTeste, LinhasDeReferencia)
{
    // Every new database already holds these reference rows, with no insert made by the test.
    const QStringList ufs = coluna("TABUF", "SG_UF");
    EXPECT_EQ(ufs.size(), 28);
    for (const char* uf : {"AC", "DF", "SP", "TO", "EX"})
        EXPECT_TRUE(ufs.contains(uf)) << uf;
    EXPECT_EQ(coluna("TABUF", "NM_UF", "SG_UF = 'EX'"), QStringList({"Exterior"}));
    EXPECT_EQ(coluna("TABUF", "NM_UF", "SG_UF = 'SP'"), QStringList({"São Paulo"}));
    EXPECT_EQ(coluna("TABESPAR", "TX_ESPECIE"),
              QStringList({"Ação preferencial nominativa", "Ação ordinária nominativa", "Quota", "Outras"}));
    EXPECT_EQ(coluna("TABESPAR", "CD_ESPECIE"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(coluna("TABPLANI", "NM_HISTORICO"), QStringList({"Saldo", "Aquisição/Bonificação", "Alienação"}));
    EXPECT_EQ(coluna("TABPLANI", "CD_CODIGO"), QStringList({"1", "2", "3"}));
}

TEST_F(BancoDadosTeste, RecusaDiretorioQueJaTemBanco)
{
    insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
    // The refusal must leave the existing data in place.
    EXPECT_TRUE(TextoDoErro([&] { CriaDiretorioDados(dir()); }).contains("já tem um banco de dados"));
    EXPECT_EQ(coluna("CONTRIBU", "NR_CPF"), QStringList({"11144477735"}));
    // Only the main file matches "ZELT2010.DB*", so the refused attempt left no journal or other
    // sidecar file behind.
    EXPECT_EQ(QDir(dir()).entryList({"ZELT2010.DB*"}, QDir::Files), QStringList({"ZELT2010.DB"}));
}

TEST(CriaDiretorioDados, CriaODiretorioEAbreComQualquerNome)
{
    QTemporaryDir base;
    // Characters that mean something in a URI must still name the file.
    const QString novo = base.filePath("a/meus dados #1?modo=ro&x%20");
    CriaDiretorioDados(novo);
    EXPECT_EQ(QDir(novo).entryList(QDir::Files), QStringList({"ZELT2010.DB"}));
    TTabela t;
    t.defineDiretorio(novo);
    t.defineNomeTabela("TABUF");
    t.abre();
    // The new database carries the same 28 TABUF rows as the fixture's.
    EXPECT_EQ(t.quantidade(), 28);
}

TEST_F(BancoDadosTeste, TransacaoDesfazSemConfirmacao)
{
    {
        // The Transacao is destroyed without confirma, so the insert is rolled back.
        Transacao t(dir());
        insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
    }
    EXPECT_TRUE(coluna("CONTRIBU", "NR_CPF").isEmpty());
    {
        Transacao t(dir());
        insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
        t.confirma();
    }
    EXPECT_EQ(coluna("CONTRIBU", "NR_CPF"), QStringList({"11144477735"}));
}

TEST_F(BancoDadosTeste, TransacaoAninhada)
{
    Transacao externa(dir());
    insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
    {
        // An inner transaction that is not confirmed undoes only its own insert; the outer one's
        // row and the later confirmed inner one's row survive the outer confirma.
        Transacao interna(dir());
        insere("CONTRIBU", {{"NR_CPF", "22233344405"}});
    }
    {
        Transacao interna(dir());
        insere("CONTRIBU", {{"NR_CPF", "33344455506"}});
        interna.confirma();
    }
    externa.confirma();
    EXPECT_EQ(coluna("CONTRIBU", "NR_CPF"), QStringList({"11144477735", "33344455506"}));
}

// Another connection's commit is seen at the next read, whether it lands
// before a transaction of ours begins or after one ended.
TEST_F(BancoDadosTeste, CommitDeOutraConexaoVistoNaProximaLeitura)
{
    // The table object is opened before any of the transactions and reused across them.
    auto t = abre("CONTRIBU");
    {
        Transacao transacao(dir());
        t->acrescenta();
        t->campo("NR_CPF").defineTexto("11144477735");
        t->grava();
        transacao.confirma();
    }
    executaSql(dir(), "INSERT INTO CONTRIBU (NR_CPF) VALUES ('22233344405')");
    {
        Transacao transacao(dir());
        t->primeiro();
        // The other connection's row, committed between our two transactions, is visible at the
        // first read inside the second one.
        EXPECT_EQ(t->quantidade(), 2);
        transacao.confirma();
    }
    executaSql(dir(), "INSERT INTO CONTRIBU (NR_CPF) VALUES ('33344455506')");
    t->primeiro();
    // This read happens outside any transaction and must still see the third row.
    EXPECT_EQ(t->quantidade(), 3);
}

// Rows an earlier read gave are never handed to a later one once the data
// changed: through the program's own connection beside the table objects,
// through another connection, or by a transaction undone.
TEST_F(BancoDadosTeste, LeituraGuardadaNaoSobreviveAMudanca)
{
    const auto banco = BancoDados::mantem(dir());  // one connection, so one store of reads
    ASSERT_TRUE(banco);
    // A new table object is used for each count, so only a reuse of stored reads could give a
    // stale number.
    const auto contribuintes = [&] { return abre("CONTRIBU")->quantidade(); };
    insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
    EXPECT_EQ(contribuintes(), 1);
    // This insert goes around the table objects, through the kept connection itself.
    banco->executa(QStringLiteral("INSERT INTO CONTRIBU (NR_CPF) VALUES ('22233344405')"));
    EXPECT_EQ(contribuintes(), 2);
    executaSql(dir(), "INSERT INTO CONTRIBU (NR_CPF) VALUES ('33344455506')");
    EXPECT_EQ(contribuintes(), 3);
    {
        Transacao desfeita(dir());
        banco->executa(QStringLiteral("DELETE FROM CONTRIBU"));
        // Inside the transaction the delete is seen at once; after it is rolled back, the three
        // rows must come back rather than a stored empty result.
        EXPECT_EQ(contribuintes(), 0);
    }
    EXPECT_EQ(contribuintes(), 3);
    EXPECT_EQ(coluna("CONTRIBU", "NR_CPF"), QStringList({"11144477735", "22233344405", "33344455506"}));
}

namespace {

// A commit through a connection of its own that does not wait for locks;
// false when the database refused it.
bool OutraConexaoGrava(const QString& diretorio, const QString& sql)
{
    // The 0 makes the other connection give up at once when the database is locked, instead of
    // waiting.
    return ExecutaEmOutraConexao(diretorio, sql, 0).isEmpty();
}

}  // namespace

// A reading transaction is a snapshot: no other connection commits until it
// ends, and what this process writes inside it is kept only on confirma().
TEST_F(BancoDadosTeste, TransacaoDeLeituraSeguraOsOutrosEGuardaSoComConfirmacao)
{
    auto t = abre("CONTRIBU");
    {
        Transacao leitura(dir(), Transacao::Leitura);
        // While our reading transaction is open, the other connection cannot commit.
        EXPECT_FALSE(OutraConexaoGrava(dir(), "INSERT INTO CONTRIBU (NR_CPF) VALUES ('22233344405')"));
        insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
        t->primeiro();
        // Our own insert is visible inside the transaction even before it is confirmed.
        EXPECT_EQ(t->quantidade(), 1);
    }
    t->primeiro();
    // Without confirma the insert was undone, and the table is empty again.
    EXPECT_EQ(t->quantidade(), 0);
    {
        Transacao leitura(dir(), Transacao::Leitura);
        insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
        leitura.confirma();
    }
    // Once the confirmed transaction has ended, the other connection can write again, which brings
    // the count to two.
    EXPECT_TRUE(OutraConexaoGrava(dir(), "INSERT INTO CONTRIBU (NR_CPF) VALUES ('22233344405')"));
    t->primeiro();
    EXPECT_EQ(t->quantidade(), 2);
}

TEST_F(BancoDadosTeste, ExcecaoDesfazTudo)
{
    // The duplicate throws ErroBanco before confirma is reached, so destroying the Transacao
    // undoes the first insert as well.
    auto trabalho = [&] {
        Transacao t(dir());
        insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
        insere("CONTRIBU", {{"NR_CPF", "11144477735"}});  // duplicate key
        t.confirma();
    };
    EXPECT_THROW(trabalho(), ErroBanco);
    EXPECT_TRUE(coluna("CONTRIBU", "NR_CPF").isEmpty());
}

TEST_F(BancoDadosTeste, ComandosDoLote)
{
    // ZELT_BIN_DIR is where the build puts the program binaries next to the tests.
    const QString lote = QStringLiteral(ZELT_BIN_DIR "/zelt2010-lote");
    insere("CONTRIBU", {{"NR_CPF", "11144477735"}, {"NM_NOME", "ZULMIRA SOUZA"}});
    insere("CONTRIBU", {{"NR_CPF", "22233344405"}, {"NM_NOME", "BRUNO"}});
    insere("CONTRIBU", {{"NR_CPF", "33344455506"}, {"NM_NOME", "ANA"}});
    QProcess p;
    p.start(lote, {"--dados", dir(), "listar"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    // The expected lines are sorted by name (ANA, BRUNO, ZULMIRA), which differs from both the
    // insertion order and the CPF order.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              "33344455506 ANA\n22233344405 BRUNO\n11144477735 ZULMIRA SOUZA\n");

    // The fixture's directory already has a database, so criar-dados must fail with exit code 1
    // and write its error to standard error.
    p.start(lote, {"criar-dados", dir()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_FALSE(p.readAllStandardError().isEmpty());

    QTemporaryDir outro;
    p.start(lote, {"criar-dados", outro.filePath("novo")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    p.start(lote, {"--dados", outro.filePath("novo"), "listar"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    // A database that was just created holds no taxpayers, so listar prints nothing.
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
}
