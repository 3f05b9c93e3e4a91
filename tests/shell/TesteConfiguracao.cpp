/*
 * Tests two configuration helpers: reading one value from an INI-style file, and choosing the
 * folder that holds the help pages. Each INI case is written to a fresh temporary folder as
 * ZELT2010.INI. It is then read for key dbdir in section "Banco de Dados", with "E" as the
 * default. The help test builds folder trees under a temporary root and checks which path is
 * chosen from the root's bin folder.
 */
#include "shell/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes the bytes to ZELT2010.INI inside dir, replacing any earlier file of that name, and
// returns the full path, which is good only while dir lives.
QString escreve(const QTemporaryDir& dir, const QByteArray& conteudo)
{
    const QString caminho = dir.filePath("ZELT2010.INI");
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

// One table row: a label printed on failure, the file's bytes and the text LeValorIni must return.
struct CasoIni {
    const char* nome;
    QByteArray conteudo;
    QString esperado;
};

}  // namespace

TEST(LeValorIni, CasosDoArquivo)
{
    const CasoIni casos[] = {
        {"normal", "[Banco de Dados]\ndbdir=/srv/zelt\n", "/srv/zelt"},
        {"crlf e brancos", "[Banco de Dados]\r\n dbdir = /srv/zelt \r\n", "/srv/zelt"},
        {"caixa da seção e da chave", "[BANCO DE DADOS]\nDBDIR=/x\n", "/x"},
        {"barra invertida mantida", "[Banco de Dados]\ndbdir=C:\\Dados\n", "C:\\Dados"},
        {"vírgula mantida", "[Banco de Dados]\ndbdir=/a,b\n", "/a,b"},
        {"sem a seção", "[Outra]\ndbdir=/x\n", "E"},
        {"sem a chave", "[Banco de Dados]\noutra=/x\n", "E"},
        {"chave em outra seção", "[Outra]\ndbdir=/y\n[Banco de Dados]\n", "E"},
        {"valor E", "[Banco de Dados]\ndbdir=E\n", "E"},
        {"vazio", "", "E"},
    };
    for (const auto& c : casos) {
        // A new temporary folder for each case keeps the files apart, and it is removed at the end
        // of each pass.
        QTemporaryDir dir;
        // In "chave em outra seção" dbdir exists only under [Outra] and the wanted section is
        // empty, so the default "E" comes back.
        EXPECT_EQ(LeValorIni(escreve(dir, c.conteudo), "Banco de Dados", "dbdir", "E"), c.esperado) << c.nome;
    }
}

TEST(LeValorIni, ArquivoInexistenteDaOPadrao)
{
    // A missing file and an empty path both give the default instead of failing.
    EXPECT_EQ(LeValorIni("/nao/existe/ZELT2010.INI", "Banco de Dados", "dbdir", "E"), "E");
    EXPECT_EQ(LeValorIni("", "Banco de Dados", "dbdir", "E"), "E");
}

// The help pages beside the program (the build tree) win; an installed
// program finds them under share/zelt2010 next to its bin folder.
TEST(LocalizaDiretorioAjuda, AoLadoDoProgramaOuInstalada)
{
    struct Caso {
        const char* nome;
        QStringList pastas;  // made under the temporary folder
        QString esperada;    // relative to it
    };
    // In "nenhuma" neither help folder exists, and the path beside the program is still the
    // answer.
    const Caso casos[] = {
        {"árvore de build", {"bin/ajuda", "share/zelt2010/ajuda"}, "bin/ajuda"},
        {"instalado", {"bin", "share/zelt2010/ajuda"}, "share/zelt2010/ajuda"},
        {"nenhuma", {"bin"}, "bin/ajuda"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir raiz;
        for (const QString& p : c.pastas)
            ASSERT_TRUE(QDir(raiz.path()).mkpath(p));
        // Both sides are built from the same root, so the paths compare as whole absolute strings.
        EXPECT_EQ(LocalizaDiretorioAjuda(raiz.filePath("bin")), raiz.filePath(c.esperada)) << c.nome;
    }
}
