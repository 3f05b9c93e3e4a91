// zelt2010-lote copiar and restaurar, run as built: exit status, messages
// on standard error, the replace question answered by --substituir.
#include "ApoioRegistros.h"
#include "ExecucaoProcesso.h"
#include "store/BancoDados.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kCpf = QStringLiteral("11972360230");

// Each test gets its own temporary folder and a new data directory made by the built criar-dados
// command. A failure in the constructor is recorded, but the test still runs.
class ComandosLote : public ::testing::Test {
protected:
    ComandosLote()
    {
        dados = pasta.filePath("dados");
        EXPECT_EQ(Executa({"criar-dados", dados}).status, 0);
    }

    // Runs the built zelt2010-lote in `diretorio`, or in the temporary folder when none is given,
    // and collects status, output and errors through Termina. Every command except criar-dados
    // gets "--dados" with the current value of `dados`, so a test that reassigns `dados` points
    // its later runs at another folder.
    Execucao Executa(const QStringList& args, const QString& diretorio = {})
    {
        QProcess p;
        p.setWorkingDirectory(diretorio.isEmpty() ? pasta.path() : diretorio);
        QStringList todos = args;
        // Only the first word is checked, because criar-dados takes its folder as its own
        // argument.
        if (args.first() != u"criar-dados")
            todos = QStringList{"--dados", dados} + args;
        p.start(QStringLiteral(ZELT_BIN_DIR) + "/zelt2010-lote", todos);
        return Termina(p);
    }

    // The sample backup for kCpf. Restores read it, and copies taken afterwards must match its
    // bytes.
    QString Dbk() const { return ArquivoCaso(kCpf + "-ZELT-2010-2010-COPIA-SEG.DBK"); }

    QTemporaryDir pasta;
    QString dados;
};

TEST_F(ComandosLote, RestauraECopiaDeNovo)
{
    const Execucao restaura = Executa({"restaurar", Dbk()});
    EXPECT_EQ(restaura.status, 0) << restaura.erros.toStdString();
    EXPECT_TRUE(restaura.erros.contains("Restauração realizada com sucesso"));

    QDir(pasta.path()).mkdir("copias");
    const Execucao copia = Executa({"copiar", kCpf, "--destino", pasta.filePath("copias")});
    EXPECT_EQ(copia.status, 0) << copia.erros.toStdString();
    // Restoring and then copying gives back the same bytes as the file that was restored.
    EXPECT_EQ(LeBytes(pasta.filePath("copias/" + kCpf + "-ZELT-2010-2010-COPIA-SEG.DBK")), LeBytes(Dbk()));

    // Without --destino the copy goes to the current directory.
    QDir(pasta.path()).mkdir("atual");
    // The working directory is `atual`, so the file has to appear there.
    EXPECT_EQ(Executa({"copiar", kCpf}, pasta.filePath("atual")).status, 0);
    EXPECT_EQ(LeBytes(pasta.filePath("atual/" + kCpf + "-ZELT-2010-2010-COPIA-SEG.DBK")), LeBytes(Dbk()));
}

TEST_F(ComandosLote, ContribuinteExistenteSoComSubstituir)
{
    ASSERT_EQ(Executa({"restaurar", Dbk()}).status, 0);
    // The taxpayer is already there from the first restore, so this run reaches the replace
    // question.
    const Execucao sem = Executa({"restaurar", Dbk()});
    // Nothing is restored here. The printed question shows the answer taken, "[Não]", and the run
    // still ends with status 0.
    EXPECT_EQ(sem.status, 0) << "skipped as the user answering No";
    EXPECT_TRUE(sem.erros.contains("Deseja restaurar este CPF? [Não]")) << sem.erros.toStdString();
    EXPECT_FALSE(sem.erros.contains("Restauração realizada com sucesso"));

    // --substituir answers Yes to the same question, so the restore goes ahead.
    const Execucao com = Executa({"restaurar", "--substituir", Dbk()});
    EXPECT_EQ(com.status, 0);
    EXPECT_TRUE(com.erros.contains("Deseja restaurar este CPF? [Sim]")) << com.erros.toStdString();
    EXPECT_TRUE(com.erros.contains("Restauração realizada com sucesso"));
}

TEST_F(ComandosLote, FalhasDaoStatusDiferenteDeZero)
{
    const QString ruim = pasta.filePath("ruim.DBK");
    GravaBytes(ruim, "lixo");
    // ruim.DBK comes before the good file. The run stops at the refusal, so the good file is never
    // restored and the status is 1.
    const Execucao restaura = Executa({"restaurar", ruim, Dbk()});
    EXPECT_EQ(restaura.status, 1);
    EXPECT_TRUE(
        restaura.erros.contains("Houve problemas durante a leitura da cópia de segurança do arquivo ruim.DBK."));
    EXPECT_FALSE(restaura.erros.contains("Restauração realizada")) << "the restore ends at the refused file";

    // The fresh data directory does not hold this CPF, so the copy fails with status 1. Both the
    // not-saved message and "Cópia cancelada" must appear.
    const Execucao copia = Executa({"copiar", "52998224725", "--destino", pasta.path()});
    EXPECT_EQ(copia.status, 1);
    EXPECT_TRUE(copia.erros.contains("não pôde ser salvo"));
    EXPECT_TRUE(copia.erros.contains("Cópia cancelada"));

    // Usage errors (a missing CPF, a bad CPF, --destino without a folder, restaurar without files)
    // end with 2, not the 1 of a failed operation.
    for (const QStringList& uso :
         {QStringList{"copiar"}, QStringList{"copiar", "123"}, QStringList{"copiar", kCpf, "--destino"},
          QStringList{"restaurar"}, QStringList{"restaurar", "--substituir"}})
        EXPECT_EQ(Executa(uso).status, 2) << uso.join(' ').toStdString();
}

// A CPF that is not stored, and a CPF argument that is more than eleven
// digits (a line break after them included).
TEST_F(ComandosLote, CpfNaoCadastradoOuComAlgoMais)
{
    ASSERT_EQ(Executa({"restaurar", Dbk()}).status, 0);
    const Execucao consolidar = Executa({"consolidar", "52998224725"});
    EXPECT_EQ(consolidar.status, 1);
    EXPECT_TRUE(consolidar.erros.contains("Contribuinte 52998224725 não encontrado")) << consolidar.erros.toStdString();
    // The not-found message goes to standard error only. Standard output stays empty.
    EXPECT_TRUE(consolidar.saida.isEmpty()) << consolidar.saida.toStdString();
    EXPECT_EQ(Executa({"consolidar", kCpf}).status, 0);

    // Each variant is the eleven digits with whitespace before or after them. All four commands
    // must reject it as a usage error starting with "uso:" rather than trim it. That makes 4 × 4 =
    // 16 runs.
    for (const QString& cpf : {kCpf + "\n", kCpf + " ", "\n" + kCpf, kCpf + "\r\n"})
        for (const QStringList& comando : {QStringList{"consolidar", cpf}, QStringList{"verificar", cpf},
                                           QStringList{"copiar", cpf, "--destino", pasta.path()},
                                           QStringList{"exportar", cpf, "--destino", pasta.path()}}) {
            const Execucao e = Executa(comando);
            EXPECT_TRUE(e.erros.startsWith("uso:")) << comando.join(' ').toStdString() << " " << e.erros.toStdString();
            EXPECT_NE(e.status, 0) << comando.first().toStdString();
        }
}

// Data directories the commands cannot use: the message names the table,
// then says what is wrong with the folder, the file or the table.
TEST_F(ComandosLote, BancoInacessivelDizAPastaOArquivoEAMotivo)
{
    const QString semBanco = pasta.filePath("sem-banco");
    QDir().mkpath(semBanco);
    const QString corrompido = pasta.filePath("corrompido");
    QDir().mkpath(corrompido);
    // 8192 bytes of 'x' give a file under the expected name that is not a database.
    GravaBytes(corrompido + "/ZELT2010.DB", QByteArray(8192, 'x'));
    const QString outraVersao = pasta.filePath("outra-versao");
    ASSERT_EQ(Executa({"criar-dados", outraVersao}).status, 0);
    // A valid database whose user_version is set to a value the program must report as unknown.
    BancoDados::abre(outraVersao)->executa("PRAGMA user_version = 7");

    struct Caso {
        QString dados;
        QString motivo;
    };
    const Caso casos[] = {
        {pasta.filePath("nao-existe"), "A pasta de dados " + pasta.filePath("nao-existe") + " não existe"},
        {semBanco, "A pasta de dados " + semBanco + " não tem o banco de dados ZELT2010.DB"},
        {corrompido, "file is not a database"},
        {outraVersao, "versão desconhecida do banco de dados"},
    };
    const QStringList comandos[] = {{"consolidar", kCpf},
                                    {"verificar", kCpf},
                                    {"copiar", kCpf, "--destino", pasta.path()},
                                    {"exportar", kCpf, "--destino", pasta.path()},
                                    {"restaurar", Dbk()}};
    // Every broken folder is tried with every command: 4 × 5 = 20 runs. Overwriting `dados` makes
    // Executa pass the broken folder.
    for (const Caso& c : casos)
        for (const QStringList& comando : comandos) {
            dados = c.dados;
            const Execucao e = Executa(comando);
            EXPECT_NE(e.status, 0) << comando.first().toStdString();
            // The table prefix comes first, then the case's reason.
            EXPECT_TRUE(e.erros.contains("Não foi possivel acessar tabela: '")) << e.erros.toStdString();
            EXPECT_TRUE(e.erros.contains(c.motivo)) << comando.first().toStdString() << ": " << e.erros.toStdString();
        }
}

// A table held by another program keeps "em uso por outro programa".
TEST_F(ComandosLote, TabelaEmUsoPorOutroPrograma)
{
    ASSERT_EQ(Executa({"restaurar", Dbk()}).status, 0);
    QProcess outro;
    // The helper holds CONTRIBU in this data directory. The test waits up to 30 s for its line
    // "aberta", so the table is held before any command runs.
    outro.start(QStringLiteral(ZELT_BIN_DIR) + "/auxiliar_bloqueio", {dados, "CONTRIBU", "exclusiva", "segura"});
    ASSERT_TRUE(outro.waitForReadyRead(30000));
    ASSERT_EQ(outro.readLine().trimmed(), "aberta");
    for (const QStringList& comando :
         {QStringList{"consolidar", kCpf}, QStringList{"copiar", kCpf, "--destino", pasta.path()},
          QStringList{"restaurar", "--substituir", Dbk()}}) {
        const Execucao e = Executa(comando);
        EXPECT_NE(e.status, 0) << comando.first().toStdString();
        EXPECT_TRUE(e.erros.contains("Não foi possivel acessar tabela: '")) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains("em uso por outro programa")) << e.erros.toStdString();
    }
    // Closes the helper's standard input and waits up to 30 s for it to end, before the fixture's
    // temporary folder goes away.
    outro.closeWriteChannel();
    outro.waitForFinished(30000);
}

}  // namespace
