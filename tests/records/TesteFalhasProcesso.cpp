// Another process killed (SIGKILL) at random moments of a restore, a
// deletion, a backup or an export: the database stays sound, every taxpayer
// is exactly one of its versions (compared through the bytes of its
// backup), and no final file name ever holds a part of a file. Also the
// backup and the export taken while another process restores the same
// taxpayer over and over: each is one real version. The moments come from
// a fixed seed, so a failure can be run again.
#include "ApoioExportacao.h"
#include "ApoioRegistros.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/CopiaSeguranca.h"
#include "records/Exportacao.h"
#include "records/Restauracao.h"
#include "shell/Configuracao.h"
#include "store/BancoDados.h"
#include "store/Contribuintes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kCpfA = QStringLiteral("11972360230");  // the one the other process works on
const QString kCpfB = QStringLiteral("25157524463");  // left alone
constexpr int kTentativas = 20;                       // per operation
constexpr int kMaiorAtrasoMs = 250;
constexpr quint32 kSemente = 2010;

QString Dbk(const QString& cpf) { return ArquivoCaso(cpf + "-ZELT-2010-2010-COPIA-SEG.DBK"); }

class FalhasProcesso : public ::testing::Test {
protected:
    FalhasProcesso()
    {
        pastaCopias = Pasta("copias");
        // The second version of A: another name and one line less.
        QList<QByteArray> linhas = Linhas(LeBytes(Dbk(kCpfA)));
        linhas.removeAt(linhas.size() - 2);
        linhas[0].replace(29, 8, "OUTRO NO");
        linhas[1].replace(13, 8, "OUTRO NO");
        versao2 = raiz.filePath(kCpfA + "-v2.DBK");
        GravaBytes(versao2, Junta(Sela(linhas)));

        Restaura(versao2);
        copia2 = Copia(kCpfA);
        exportacao2 = Exportacao(kCpfA);
        Restaura(Dbk(kCpfA));
        Restaura(Dbk(kCpfB));
        copia1 = Copia(kCpfA);
        exportacao1 = Exportacao(kCpfA);
        copiaB = Copia(kCpfB);
        EXPECT_NE(copia1, copia2);
        EXPECT_NE(exportacao1, exportacao2);
    }

    QString Pasta(const QString& nome)
    {
        QDir(raiz.path()).mkpath(nome);
        return raiz.filePath(nome);
    }
    void Restaura(const QString& arquivo)
    {
        mensagens.responde(BotaoSim);
        ASSERT_EQ(RestauraArquivo(arquivo), SituacaoRestauracao::Restaurado)
            << mensagens.textos().join('\n').toStdString();
    }
    QByteArray Grava(const QString& nome, ResultadoGravacao resultado)
    {
        EXPECT_EQ(resultado, ResultadoGravacao::Continuar) << mensagens.textos().join('\n').toStdString();
        const QByteArray bytes = LeBytes(nome);
        QFile::remove(nome);
        return bytes;
    }
    QByteArray Copia(const QString& cpf)
    {
        const QString pasta = Pasta("conferencia");
        return Grava(NomeArquivoCopia(pasta, cpf), GravaCopiaSeguranca(cpf, pasta));
    }
    QByteArray Exportacao(const QString& cpf)
    {
        const QString pasta = Pasta("conferencia");
        return Grava(NomeArquivoExportacao(pasta, cpf), GravaExportacao(cpf, pasta, 0, 0));
    }

    // The other process on this data directory, once it has begun.
    void Inicia(QProcess& outro, const QStringList& argumentos)
    {
        outro.start(QStringLiteral(ZELT_BIN_DIR) + "/auxiliar_operacoes", QStringList{DiretorioDados()} + argumentos);
        ASSERT_TRUE(outro.waitForReadyRead(60000)) << outro.readAllStandardError().toStdString();
        ASSERT_EQ(outro.readLine().trimmed(), "pronto");
    }
    // One trial: the operation repeated, killed after a random moment.
    void Tentativa(const QStringList& argumentos)
    {
        QProcess outro;
        Inicia(outro, argumentos);
        QThread::msleep(gerador.bounded(kMaiorAtrasoMs));
        outro.kill();
        outro.waitForFinished(60000);
        ASSERT_EQ(outro.exitStatus(), QProcess::CrashExit)
            << "ended on its own: " << outro.readAllStandardError().toStdString();
    }

    void ConfereBanco()
    {
        ConsultaSqlite q = BancoDados::abre(DiretorioDados())->executa(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(q.proxima());
        EXPECT_EQ(q.valor(0).toString(), "ok");
        EXPECT_EQ(Copia(kCpfB), copiaB) << "the taxpayer nobody touched";
    }
    // The final name holds nothing, or a whole file.
    void ConfereArquivo(const QString& nome, const QByteArray& esperado)
    {
        if (QFileInfo::exists(nome)) {
            EXPECT_EQ(LeBytes(nome), esperado) << ArquivosDaPasta();
        }
    }
    std::string ArquivosDaPasta() const { return QDir(pastaCopias).entryList(QDir::Files).join(' ').toStdString(); }

    DiretorioTeste dir;
    QTemporaryDir raiz;
    MensagensGravadas mensagens;
    QRandomGenerator gerador{kSemente};
    QString pastaCopias;
    QString versao2;
    QByteArray copia1, copia2, copiaB, exportacao1, exportacao2;
};

TEST_F(FalhasProcesso, RestauracaoMortaDeixaUmaVersaoInteira)
{
    for (int i = 0; i < kTentativas; ++i) {
        SCOPED_TRACE(i);
        Tentativa({"restaura", Dbk(kCpfA), versao2});
        ConfereBanco();
        const QByteArray agora = Copia(kCpfA);
        EXPECT_TRUE(agora == copia1 || agora == copia2) << PrimeiraDiferenca(agora, copia1);
    }
}

TEST_F(FalhasProcesso, ExclusaoMortaDeixaOContribuinteInteiroOuNada)
{
    for (int i = 0; i < kTentativas; ++i) {
        SCOPED_TRACE(i);
        Tentativa({"exclui", kCpfA, Dbk(kCpfA)});
        ConfereBanco();
        if (ContribuinteCadastrado(kCpfA))
            EXPECT_EQ(Copia(kCpfA), copia1);
        else
            EXPECT_TRUE(Retrato(kCpfA).isEmpty()) << "rows without the taxpayer";
    }
}

TEST_F(FalhasProcesso, CopiaEExportacaoMortasNuncaDeixamMeioArquivo)
{
    struct Caso {
        const char* operacao;
        QString nome;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {"copia", NomeArquivoCopia(pastaCopias, kCpfA), copia1},
        {"exporta", NomeArquivoExportacao(pastaCopias, kCpfA), exportacao1},
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < kTentativas; ++i) {
            SCOPED_TRACE(std::string(c.operacao) + " " + std::to_string(i));
            Tentativa({c.operacao, kCpfA, pastaCopias});
            ConfereBanco();
            ConfereArquivo(c.nome, c.esperado);
        }
    }
    // The next writing of each name removes what the killed ones left.
    EXPECT_EQ(GravaCopiaSeguranca(kCpfA, pastaCopias), ResultadoGravacao::Continuar);
    EXPECT_EQ(GravaExportacao(kCpfA, pastaCopias, 0, 0), ResultadoGravacao::Continuar);
    EXPECT_EQ(QDir(pastaCopias).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QFileInfo(casos[0].nome).fileName(), QFileInfo(casos[1].nome).fileName()}));
}

// Each backup and each export is read from one moment of the data, even
// while another process replaces the taxpayer over and over.
TEST_F(FalhasProcesso, CopiaEExportacaoDuranteRestauracoesSaoUmaVersao)
{
    constexpr int kLeituras = 15;
    QProcess outro;
    Inicia(outro, {"restaura", Dbk(kCpfA), versao2});
    for (int i = 0; i < kLeituras; ++i) {
        SCOPED_TRACE(i);
        const QByteArray copia = Copia(kCpfA);
        EXPECT_TRUE(copia == copia1 || copia == copia2) << PrimeiraDiferenca(copia, copia1);
        const QByteArray exportacao = Exportacao(kCpfA);
        EXPECT_TRUE(exportacao == exportacao1 || exportacao == exportacao2)
            << PrimeiraDiferenca(exportacao, exportacao1);
    }
    outro.kill();
    outro.waitForFinished(60000);
    EXPECT_EQ(outro.exitStatus(), QProcess::CrashExit) << outro.readAllStandardError().toStdString();
    ConfereBanco();
}

}  // namespace
