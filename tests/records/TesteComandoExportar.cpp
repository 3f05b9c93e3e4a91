// The export without windows as the user's scripts run it: the batch
// command "exportar" and "zelt2010 SAVE CPF", with their exit statuses,
// messages on standard error, and a disk that fills up while writing.
#include "ApoioRegistros.h"
#include "ExecucaoProcesso.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kCpf = QStringLiteral("38861484670");
const QString kBin = QStringLiteral(ZELT_BIN_DIR);

class ComandoExportar : public ::testing::Test {
protected:
    ComandoExportar()
    {
        dados = pasta.filePath("dados");
        QDir(pasta.path()).mkpath("destino");
        destino = pasta.filePath("destino");
        EXPECT_EQ(Lote({"criar-dados", dados}).status, 0);
        EXPECT_EQ(Lote({"--dados", dados, "restaurar", ArquivoCaso(kCpf + "-ZELT-2010-2010-COPIA-SEG.DBK")}).status, 0);
    }

    // zelt2010-lote; `prefixo` runs it through the shell (limits).
    Execucao Lote(const QStringList& args, const QString& prefixo = {})
    {
        QProcess p;
        p.setWorkingDirectory(pasta.path());
        if (prefixo.isEmpty())
            p.start(kBin + "/zelt2010-lote", args);
        else
            p.start("/bin/sh", QStringList{"-c", prefixo + "; exec \"$0\" \"$@\"", kBin + "/zelt2010-lote"} + args);
        return Termina(p);
    }
    Execucao Exporta(const QStringList& args, const QString& prefixo = {})
    {
        return Lote(QStringList{"--dados", dados, "exportar"} + args, prefixo);
    }
    QString Arquivo(const QString& cpf = kCpf) const
    {
        return destino + "/" + cpf + "-ZELT-2010-2010-EXPORTA-TALU2011.DEC";
    }
    QByteArray Referencia() const { return LeBytes(ArquivoCaso(kCpf + "-ZELT-2010-2010-EXPORTA-TALU2011.DEC")); }

    QTemporaryDir pasta;
    QString dados;
    QString destino;
};

TEST_F(ComandoExportar, GravaOArquivoDeReferencia)
{
    const Execucao e = Exporta({kCpf, "--destino", destino});
    EXPECT_EQ(e.status, 0) << e.erros.toStdString();
    EXPECT_TRUE(LeBytes(Arquivo()) == Referencia());
    EXPECT_EQ(e.saida.trimmed(), QDir::cleanPath(Arquivo()));
}

TEST_F(ComandoExportar, CadaCpfPorSiStatusZeroSoComTodosGravados)
{
    const Execucao e = Exporta({"11144477735", kCpf, "--destino", destino});
    EXPECT_EQ(e.status, 1);
    EXPECT_TRUE(e.erros.contains("Contribuinte 11144477735 não encontrado: nada foi gravado")) << e.erros.toStdString();
    EXPECT_TRUE(LeBytes(Arquivo()) == Referencia()) << "the next CPF is written all the same";
    EXPECT_FALSE(QFile::exists(Arquivo("11144477735")));

    for (const QStringList& uso :
         {QStringList{}, QStringList{"123"}, QStringList{kCpf, "--destino"}, QStringList{kCpf, "--outra"}})
        EXPECT_EQ(Exporta(uso).status, 2) << uso.join(' ').toStdString();
}

// A disk that fills up while the file is written (here: a limit on the size
// of the files the process writes) leaves the earlier file as it was and
// nothing else in the folder; the backup writes the same way.
TEST_F(ComandoExportar, DiscoCheioGuardaOArquivoAnterior)
{
    struct Caso {
        QString comando;
        QString arquivo;
    };
    const Caso casos[] = {{"exportar", Arquivo()}, {"copiar", destino + "/" + kCpf + "-ZELT-2010-2010-COPIA-SEG.DBK"}};
    for (const Caso& c : casos) {
        GravaBytes(c.arquivo, "ARQUIVO ANTERIOR\r\n");
        const Execucao e = Lote({"--dados", dados, c.comando, kCpf, "--destino", destino}, "ulimit -f 4; trap '' XFSZ");
        EXPECT_EQ(e.status, 1) << c.comando.toStdString() << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains("não pôde ser salvo")) << e.erros.toStdString();
        EXPECT_EQ(LeBytes(c.arquivo), "ARQUIVO ANTERIOR\r\n") << c.comando.toStdString();
        EXPECT_TRUE(QDir(destino).entryList(QDir::Files | QDir::Hidden).contains(QFileInfo(c.arquivo).fileName()));
    }
    EXPECT_EQ(QDir(destino).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// "zelt2010 SAVE CPF" with no display at all writes into the folder
// "exporta" beside the program. The program run is a copy in the test's
// folder, so that folder is the test's own.
class ModoSave : public ComandoExportar {
protected:
    ModoSave()
    {
        QDir raiz(pasta.path());
        raiz.mkpath("config/zelt2010");
        raiz.mkdir("run");
        QFile::setPermissions(raiz.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GravaBytes(raiz.filePath("config/zelt2010/ZELT2010.INI"),
                   "[Banco de Dados]\r\ndbdir=" + dados.toUtf8() + "\r\n");
        raiz.mkpath("programa/exporta");
        programa = raiz.filePath("programa/zelt2010");
        EXPECT_TRUE(QFile::copy(kBin + "/zelt2010", programa));
        QFile::setPermissions(programa, QFile::permissions(kBin + "/zelt2010"));
        exporta = raiz.filePath("programa/exporta");
    }

    Execucao Save(const QStringList& args, const QString& casa = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!casa.isEmpty())
            env.insert("HOME", casa);
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(nome);
        env.insert("XDG_CONFIG_HOME", pasta.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", pasta.filePath("run"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(programa, QStringList{"SAVE"} + args);
        return Termina(p);
    }

    QString programa;
    QString exporta;
};

TEST_F(ModoSave, GravaNaPastaExportaDoPrograma)
{
    const Execucao e = Save({kCpf});
    EXPECT_EQ(e.status, 0) << e.erros.toStdString();
    EXPECT_TRUE(LeBytes(exporta + "/" + kCpf + "-ZELT-2010-2010-EXPORTA-TALU2011.DEC") == Referencia());
}

// An installed program has no "exporta" beside it, and its folder is not
// the user's: the file goes to the user's home folder.
TEST_F(ModoSave, SemPastaExportaGravaNaPastaPessoal)
{
    ASSERT_TRUE(QDir(exporta).removeRecursively());
    const QString casa = pasta.filePath("casa");
    ASSERT_TRUE(QDir().mkpath(casa));
    const Execucao e = Save({kCpf}, casa);
    EXPECT_EQ(e.status, 0) << e.erros.toStdString();
    EXPECT_TRUE(LeBytes(casa + "/" + kCpf + "-ZELT-2010-2010-EXPORTA-TALU2011.DEC") == Referencia());
    EXPECT_TRUE(QDir(pasta.filePath("programa")).entryList(QDir::Files).filter(kCpf).isEmpty());
}

TEST_F(ModoSave, SemCpfValidoNadaEGravado)
{
    struct Caso {
        QStringList args;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{"11144477735"}, "Contribuinte 11144477735 não encontrado: nada foi gravado"},
        {{"123"}, "CPF inválido: \"123\""},
        {{}, "CPF inválido: \"\""},
    };
    for (const Caso& c : casos) {
        const Execucao e = Save(c.args);
        EXPECT_EQ(e.status, 4) << c.args.join(' ').toStdString();
        EXPECT_TRUE(e.erros.contains(QString::fromUtf8(c.mensagem))) << e.erros.toStdString();
    }
    EXPECT_TRUE(QDir(exporta).entryList(QDir::Files).filter(kCpf).isEmpty());
}

}  // namespace
