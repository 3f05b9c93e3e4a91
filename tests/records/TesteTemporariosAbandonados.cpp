// What a writer killed half-way leaves behind: the complete temporary file
// of a backup, an export or a new database, which the next writing of the
// same name removes. Only names this program makes, only of that target,
// and never the file of a writer still at work (it holds a lock).
#include "ApoioRegistros.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/CopiaSeguranca.h"
#include "records/Exportacao.h"
#include "store/BancoDados.h"
#include "store/CriacaoDados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kCpf = QStringLiteral("52998224725");

// A temporary file of a writer still at work: open and locked.
class EscritorVivo {
public:
    explicit EscritorVivo(const QString& caminho)
    {
        GravaBytes(caminho, "metade");
        fd_ = ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_CLOEXEC);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~EscritorVivo() { ::close(fd_); }

private:
    int fd_ = -1;
};

QStringList Arquivos(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class Temporarios : public ::testing::Test {
protected:
    Temporarios()
    {
        InsereLinha("CONTRIBU", {{"NR_CPF", kCpf}, {"NM_NOME", "CONTRIBUINTE DE TESTE"}});
        InsereMovel(kCpf, "01", {{"VR_ALIEN", 50000.0}, {"VR_PAGO", 40000.0}});
    }

    DiretorioTeste dir;
    MensagensGravadas mensagens;
    QTemporaryDir pasta;
};

TEST_F(Temporarios, CopiaEExportacaoRemovemOsAbandonadosDoMesmoNome)
{
    struct Caso {
        QString nome;
        std::function<ResultadoGravacao()> grava;
    };
    const Caso casos[] = {
        {NomeArquivoCopia(pasta.path(), kCpf), [&] { return GravaCopiaSeguranca(kCpf, pasta.path()); }},
        {NomeArquivoExportacao(pasta.path(), kCpf), [&] { return GravaExportacao(kCpf, pasta.path(), 0, 0); }},
        // A batch sweeps the folder once for all its names, before writing.
        {NomeArquivoCopia(pasta.path(), kCpf),
         [&] { return GravaCopias({kCpf}, pasta.path()) ? ResultadoGravacao::Continuar : ResultadoGravacao::Parar; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        const QString base = QFileInfo(c.nome).fileName();
        for (const char* sufixo : {".Ab12Cd", ".zzzzzz"})
            GravaBytes(c.nome + sufixo, "metade de um arquivo");
        // Not this program's temporary names, or not of this target.
        const QStringList alheios = {base + ".bak", base + ".Ab12Cd7", base + ".Ab-2Cd",
                                     "11972360230" + base.mid(11) + ".Ab12Cd"};
        for (const QString& nome : alheios)
            GravaBytes(pasta.filePath(nome), "de outro");
        const EscritorVivo vivo(c.nome + ".Vivo99");

        EXPECT_EQ(c.grava(), ResultadoGravacao::Continuar) << mensagens.textos().join('\n').toStdString();
        QStringList esperados = alheios;
        esperados << base << base + ".Vivo99";
        esperados.sort();
        EXPECT_EQ(Arquivos(pasta.path()).join(' ').toStdString(), esperados.join(' ').toStdString());
        for (const QString& nome : alheios)
            QFile::remove(pasta.filePath(nome));
        QFile::remove(c.nome + ".Vivo99");
        QFile::remove(c.nome);
    }
}

TEST_F(Temporarios, CriacaoDoBancoRemoveOsAbandonadosEOsDiariosSemDono)
{
    const QString nova = pasta.filePath("nova");
    QDir().mkpath(nova);
    const QString banco = BancoDados::caminhoBanco(nova);
    GravaBytes(banco + ".Ab12Cd", "meio banco");
    GravaBytes(banco + ".Ab12Cd-journal", "diário");
    GravaBytes(banco + ".Qw12Er-journal", "diário sem banco");
    GravaBytes(banco + ".journal", "outro nome");
    const EscritorVivo vivo(banco + ".Vivo99");
    GravaBytes(banco + ".Vivo99-journal", "diário de quem trabalha");

    CriaDiretorioDados(nova);
    EXPECT_EQ(Arquivos(nova),
              (QStringList{"ZELT2010.DB", "ZELT2010.DB.Vivo99", "ZELT2010.DB.Vivo99-journal", "ZELT2010.DB.journal"}));
}

}  // namespace
