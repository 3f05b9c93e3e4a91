// The launcher of the applications menu: on a user's first start it makes
// the data directory and the INI naming it, never replaces either, and then
// becomes zelt2010 with the same arguments. Each case runs a copy of the
// launcher in a folder of its own, with a stand-in zelt2010 beside it that
// records its arguments, and HOME and the XDG folders inside that folder.
#include "ExecucaoProcesso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kBin = QStringLiteral(ZELT_BIN_DIR);

// Text compared as std::string, so a failure prints it readably.
std::string Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void Grava(const QString& caminho, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(bytes);
}

Execucao Roda(const QString& programa, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa, args);
    return Termina(p);
}

// One user's machine inside a temporary folder.
class Ambiente {
public:
    explicit Ambiente(bool comXdg)
    {
        QDir(raiz_.path()).mkpath(QStringLiteral("bin"));
        QDir(raiz_.path()).mkpath(QStringLiteral("home"));
        EXPECT_TRUE(QFile::copy(kBin + "/zelt2010-iniciar", caminho("bin/zelt2010-iniciar")));
        Grava(caminho("bin/zelt2010"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/iniciou\"\n");
        QFile::setPermissions(caminho("bin/zelt2010"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("HOME"), caminho("home"));
        env_.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env_.remove(QStringLiteral("XDG_DATA_HOME"));
        if (comXdg) {
            env_.insert(QStringLiteral("XDG_CONFIG_HOME"), caminho("config"));
            env_.insert(QStringLiteral("XDG_DATA_HOME"), caminho("compartilhado"));
        }
        ini_ = comXdg ? caminho("config/zelt2010/ZELT2010.INI") : caminho("home/.config/zelt2010/ZELT2010.INI");
        dados_ = comXdg ? caminho("compartilhado/zelt2010/dados") : caminho("home/.local/share/zelt2010/dados");
    }

    QString caminho(const QString& relativo) const { return raiz_.filePath(relativo); }
    const QString& ini() const { return ini_; }
    const QString& dados() const { return dados_; }
    QString banco() const { return dados_ + "/ZELT2010.DB"; }
    void define(const QString& variavel, const QString& valor) { env_.insert(variavel, valor); }

    Execucao inicia(const QStringList& args = {"OPEN"}) const
    {
        return Roda(caminho("bin/zelt2010-iniciar"), args, env_);
    }
    // The arguments the stand-in zelt2010 got; empty when it never ran.
    std::string argumentosDoPrograma() const { return Le(caminho("home/iniciou")); }
    // The INI a first start writes.
    std::string iniEsperado() const { return "[Banco de Dados]\ndbdir=" + dados_.toStdString() + "\n"; }

private:
    QTemporaryDir raiz_;
    QProcessEnvironment env_;
    QString ini_;
    QString dados_;
};

}  // namespace

TEST(Iniciar, PrimeiroInicioCriaDadosEIni)
{
    for (bool comXdg : {false, true}) {
        SCOPED_TRACE(comXdg ? "XDG_CONFIG_HOME e XDG_DATA_HOME" : "só HOME");
        Ambiente a(comXdg);
        const Execucao e = a.inicia({"OPEN", "outro"});
        EXPECT_EQ(e.status, 0) << e.erros.toStdString();
        EXPECT_EQ(Le(a.ini()), a.iniEsperado());
        EXPECT_TRUE(e.saida.contains(a.ini())) << e.saida.toStdString();
        EXPECT_EQ(a.argumentosDoPrograma(), "OPEN\noutro\n");

        // A data directory made like "criar-dados": the batch commands read it.
        const Execucao listar =
            Roda(kBin + "/zelt2010-lote", {"--dados", a.dados(), "listar"}, QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(listar.status, 0) << listar.erros.toStdString();

        // The next start finds the INI and only starts the program.
        QFile::remove(a.caminho("home/iniciou"));
        const Execucao segunda = a.inicia();
        EXPECT_EQ(segunda.status, 0);
        EXPECT_EQ(segunda.saida.toStdString(), "");
        EXPECT_EQ(a.argumentosDoPrograma(), "OPEN\n");
    }
}

TEST(Iniciar, NadaQueExisteESubstituido)
{
    struct Caso {
        const char* nome;
        const char* arquivo;  // made before the start, under the temporary folder
        bool escreveIni;      // whether the launcher writes the user's INI
    };
    const Caso casos[] = {
        // Even an INI the program will reject is the user's to mend.
        {"INI do usuário", "home/.config/zelt2010/ZELT2010.INI", false},
        {"INI ao lado do programa", "bin/ZELT2010.INI", false},
        {"banco de dados sem INI", "home/.local/share/zelt2010/dados/ZELT2010.DB", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ambiente a(false);
        const QString existente = a.caminho(c.arquivo);
        Grava(existente, "ANTERIOR\n");

        const Execucao e = a.inicia();
        EXPECT_EQ(e.status, 0) << e.erros.toStdString();
        EXPECT_EQ(Le(existente), "ANTERIOR\n");
        EXPECT_EQ(a.argumentosDoPrograma(), "OPEN\n");
        if (c.escreveIni) {
            EXPECT_EQ(Le(a.ini()), a.iniEsperado());
        } else {
            EXPECT_FALSE(QFile::exists(a.dados())) << "no data directory is made while an INI exists";
            if (existente != a.ini()) {
                EXPECT_FALSE(QFile::exists(a.ini()));
            }
        }
    }
}

// When the data directory cannot be made, no INI names it and the program
// starts all the same, to tell the user its INI is missing.
TEST(Iniciar, FalhaNaoGravaIniEIniciaOPrograma)
{
    Ambiente a(true);
    Grava(a.caminho("arquivo"), "não é pasta\n");
    a.define("XDG_DATA_HOME", a.caminho("arquivo"));

    const Execucao e = a.inicia();
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.erros.contains("primeiro início não preparado")) << e.erros.toStdString();
    EXPECT_FALSE(QFile::exists(a.ini()));
    EXPECT_EQ(a.argumentosDoPrograma(), "OPEN\n");
}
