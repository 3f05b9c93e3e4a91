// An export that cannot be completed writes nothing: the user is told why,
// then "Arquivo ... não pôde ser salvo", and an earlier file of that name
// stays as it was, with no partial file beside it.
#include "ApoioExportacao.h"
#include "ApoioRegistros.h"
#include "DadosTeste.h"
#include "FalhaArquivos.h"
#include "MensagensGravadas.h"
#include "records/Exportacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kCpf = QStringLiteral("52998224725");
const QByteArray kAnterior = "EXPORTACAO ANTERIOR\r\n";

class ExportacaoQueFalha : public ::testing::Test {
protected:
    ExportacaoQueFalha()
    {
        InsereLinha("CONTRIBU", {{"NR_CPF", kCpf}, {"NM_NOME", "CONTRIBUINTE DE TESTE"}});
        InsereMovel(kCpf, "01", {{"VR_ALIEN", 50000.0}, {"VR_PAGO", 40000.0}});
    }

    QString Pasta(const QString& nome)
    {
        QDir(raiz.path()).mkpath(nome);
        return raiz.filePath(nome);
    }
    QString Anterior(const QString& pasta)
    {
        const QString nome = NomeArquivoExportacao(pasta, kCpf);
        GravaBytes(nome, kAnterior);
        return nome;
    }
    QString NaoSalvo(const QString& pasta, const QString& motivo = {}) const
    {
        const QString texto =
            "Arquivo " + QDir::toNativeSeparators(NomeArquivoExportacao(pasta, kCpf)) + " não pôde ser salvo";
        return motivo.isEmpty() ? texto : texto + ": " + motivo;
    }
    // The writing fails with these messages and the folder keeps what it had.
    void EsperaFalha(const QString& pasta, const QStringList& antes, const QStringList& arquivos,
                     const QString& motivo = {})
    {
        EXPECT_EQ(GravaExportacao(kCpf, pasta, 1, 2), ResultadoGravacao::Parar);
        EXPECT_EQ(mensagens.textos(), antes + QStringList{NaoSalvo(pasta, motivo)});
        EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System), arquivos);
    }

    DiretorioTeste dir;
    MensagensGravadas mensagens;
    QTemporaryDir raiz;
};

TEST_F(ExportacaoQueFalha, ValorGrandeDemaisParaOCampo)
{
    const QString nome = Anterior(Pasta("a"));
    InsereMovel(kCpf, "02", {{"VR_ALIEN", 100000000000.00}, {"VR_PAGO", 1.00}});
    EsperaFalha(raiz.filePath("a"), {"Valor informado excede o tamanho do campo"}, {QFileInfo(nome).fileName()});
    EXPECT_EQ(LeBytes(nome), kAnterior);
}

TEST_F(ExportacaoQueFalha, TextoForaDoWindows1252NaoSaiDesfigurado)
{
    const QString nome = Anterior(Pasta("a"));
    InsereMovel(kCpf, "02", {{"NM_ADQUIR", "ŐRS ÁRPÁD"}});
    EXPECT_EQ(GravaExportacao(kCpf, raiz.filePath("a"), 0, 0), ResultadoGravacao::Parar);
    ASSERT_EQ(mensagens.mostradas.size(), 3) << mensagens.textos().join('\n').toStdString();
    EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith("Não é possível gravar o campo NM_ADQUIR do bem móvel 02"))
        << mensagens.mostradas[0].texto.toStdString();
    EXPECT_EQ(mensagens.mostradas[1].texto, "Erro lendo campo da tabela: NM_ADQUIR");
    EXPECT_EQ(mensagens.mostradas[2].texto, NaoSalvo(raiz.filePath("a")));
    EXPECT_EQ(LeBytes(nome), kAnterior);
}

TEST_F(ExportacaoQueFalha, PastaQueNaoExisteOuEhUmArquivo)
{
    EXPECT_EQ(GravaExportacao(kCpf, raiz.filePath("nao/existe"), 0, 0), ResultadoGravacao::Parar);
    EXPECT_EQ(mensagens.textos(),
              QStringList{
                  NaoSalvo(raiz.filePath("nao/existe"),
                           "a pasta " + QDir::toNativeSeparators(raiz.filePath("nao/existe")) + " não existe")});
    EXPECT_FALSE(QDir(raiz.filePath("nao")).exists());

    GravaBytes(raiz.filePath("arquivo"), "x");
    mensagens.limpa();
    EXPECT_EQ(GravaExportacao(kCpf, raiz.filePath("arquivo"), 0, 0), ResultadoGravacao::Parar);
    EXPECT_EQ(LeBytes(raiz.filePath("arquivo")), "x");
}

// Where nothing keeps this user out of a folder, the folder refuses the
// file through the file system seam instead.
TEST_F(ExportacaoQueFalha, PastaQueNaoAceitaArquivosGuardaOArquivoAnterior)
{
    const QString nome = Anterior(Pasta("a"));
    const bool fechada = FechaPasta(raiz.filePath("a"));
    {
        std::optional<FalhaArquivos> recusa;
        if (!fechada)
            recusa.emplace(FalhaArquivos::Chamada::Abertura, EACCES);
        EsperaFalha(raiz.filePath("a"), {}, {QFileInfo(nome).fileName()},
                    "sem permissão para gravar na pasta " + QDir::toNativeSeparators(raiz.filePath("a")));
    }
    AbrePasta(raiz.filePath("a"));
    EXPECT_EQ(LeBytes(nome), kAnterior);
}

// The new file is synced before it takes the name: a sync that fails keeps
// the earlier export and says so.
TEST_F(ExportacaoQueFalha, SincronizacaoQueFalhaGuardaOArquivoAnterior)
{
    const QString nome = Anterior(Pasta("a"));
    FalhaArquivos falha(FalhaArquivos::Chamada::Sincronizacao, EIO);
    EsperaFalha(raiz.filePath("a"), {}, {QFileInfo(nome).fileName()},
                "o disco não confirmou a gravação (" + QString::fromLocal8Bit(std::strerror(EIO)) + ")");
    EXPECT_EQ(LeBytes(nome), kAnterior);
}

// The export clears the read-only mark of its own earlier file, as the
// user's system would.
TEST_F(ExportacaoQueFalha, ArquivoSomenteLeituraESubstituido)
{
    const QString nome = Anterior(Pasta("a"));
    QFile::setPermissions(nome, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(GravaExportacao(kCpf, raiz.filePath("a"), 0, 0), ResultadoGravacao::Continuar)
        << mensagens.textos().join('\n').toStdString();
    EXPECT_TRUE(LeBytes(nome).startsWith("ZELT2010"));
    EXPECT_TRUE(QFileInfo(nome).permissions() & QFile::WriteOwner);
    EXPECT_EQ(QDir(raiz.filePath("a")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
}

TEST_F(ExportacaoQueFalha, ContribuinteOuCpfQueNaoServem)
{
    const QString pasta = Pasta("a");
    struct Caso {
        QString cpf;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"98765432100",
         {"Contribuinte 987.654.321-00 não encontrado",
          "Arquivo " + QDir::toNativeSeparators(NomeArquivoExportacao(pasta, "98765432100")) + " não pôde ser salvo"}},
        {"../../x", {"CPF inválido: ../../x"}},
        {"", {"CPF inválido: "}},
    };
    for (const Caso& c : casos) {
        mensagens.limpa();
        EXPECT_EQ(GravaExportacao(c.cpf, pasta, 0, 0), ResultadoGravacao::Parar) << c.cpf.toStdString();
        EXPECT_EQ(mensagens.textos(), c.mensagens) << c.cpf.toStdString();
    }
    EXPECT_TRUE(QDir(pasta).isEmpty());
}

// Without windows a taxpayer that is not there, or a CPF that is not one,
// writes nothing and says nothing: the caller reports it.
TEST_F(ExportacaoQueFalha, SemJanelasNadaAGravar)
{
    const QString pasta = Pasta("a");
    for (const QString& cpf : {QStringLiteral("98765432100"), QStringLiteral("123"), QStringLiteral(""),
                               QStringLiteral("5299822472x"), QStringLiteral("529982247250")})
        EXPECT_EQ(ExportaContribuinte(cpf, pasta), SituacaoExportacao::NaoEncontrado) << cpf.toStdString();
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
    EXPECT_TRUE(QDir(pasta).isEmpty());
}

// Errors do not stop the export without windows; their count goes into
// the header.
TEST_F(ExportacaoQueFalha, SemJanelasComErrosGravaComAContagem)
{
    InsereLinha("GC_IMOVE", {{"NR_CPF", kCpf}, {"NR_ITEM", "01"}});
    const QString pasta = Pasta("a");
    EXPECT_EQ(ExportaContribuinte(kCpf, pasta), SituacaoExportacao::Gravado)
        << mensagens.textos().join('\n').toStdString();
    const QByteArray header = Linhas(LeBytes(NomeArquivoExportacao(pasta, kCpf))).value(0);
    EXPECT_EQ(header.mid(134, 2), "EX");
    EXPECT_GT(header.mid(136, 3).toInt(), 0) << header.mid(136, 6).toStdString();
}

}  // namespace
