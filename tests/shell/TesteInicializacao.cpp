// The real program started as a process: configuration first, the
// window-less SAVE run, and one copy per user.
#include "shell/Configuracao.h"
#include "shell/janelas/InstanciaUnica.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Path of the built program, fixed when the tests are compiled through ZELT_BIN_DIR.
const QString kPrograma = QStringLiteral(ZELT_BIN_DIR "/zelt2010");

// status stays -1 when the run was killed after the time limit or did not exit normally; erros
// holds its standard error text.
struct Saida {
    int status = -1;
    QString erros;
};

// A home of its own for each test: configuration, runtime folder, data.
class Ambiente {
public:
    // With comIni false the configuration folder has no ZELT2010.INI, so the program finds no
    // configuration.
    explicit Ambiente(bool comIni = true)
    {
        QDir raiz(dir_.path());
        raiz.mkpath("config/zelt2010");
        raiz.mkpath("dados");
        raiz.mkdir("run");
        // The runtime folder is made readable, writable and searchable by its owner only.
        QFile::setPermissions(raiz.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (comIni) {
            QFile ini(raiz.filePath("config/zelt2010/ZELT2010.INI"));
            ini.open(QIODevice::WriteOnly);
            // The INI points dbdir at the test's own empty dados folder and uses CRLF line ends.
            ini.write("[Banco de Dados]\r\ndbdir=" + raiz.filePath("dados").toUtf8() + "\r\n");
        }
        env_ = QProcessEnvironment::systemEnvironment();
        // With the display variables removed, a run started with comTela false has no screen to
        // open windows on.
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env_.remove(nome);
        env_.insert("XDG_CONFIG_HOME", raiz.filePath("config"));
        env_.insert("XDG_RUNTIME_DIR", raiz.filePath("run"));
        env_.insert("LANG", "C.UTF-8");
        // The lock and socket names this process computes are the program's.
        antigoRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", raiz.filePath("run").toUtf8());
    }
    ~Ambiente() { qputenv("XDG_RUNTIME_DIR", antigoRuntime_); }

    QString pastaRun() const { return QDir(dir_.path()).filePath("run"); }
    QString iniUsuario() const { return QDir(dir_.path()).filePath("config/zelt2010/ZELT2010.INI"); }

    // comTela uses Qt's offscreen platform, so windows can exist without a display.
    void inicia(QProcess& p, const QStringList& argumentos, bool comTela = true) const
    {
        QProcessEnvironment env = env_;
        if (comTela)
            env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(kPrograma, argumentos);
        p.waitForStarted();
    }

    Saida roda(const QStringList& argumentos, bool comTela = true) const
    {
        QProcess p;
        inicia(p, argumentos, comTela);
        // A run still going after 20 seconds is killed and reported with the default Saida, status
        // -1.
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        // A crash is reported as -1, the same as a timeout.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardError())};
    }

private:
    QTemporaryDir dir_;
    QProcessEnvironment env_;
    QByteArray antigoRuntime_;
};

// True once a running copy listens for the others.
bool esperaServidor(int ms = 15000)
{
    QElapsedTimer relogio;
    relogio.start();
    // Polls until the limit: each try waits up to 200 ms to connect and then sleeps 50 ms. The
    // abstract-namespace option must match the one the program's server uses.
    while (relogio.elapsed() < ms) {
        QLocalSocket s;
        s.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        s.connectToServer(InstanciaUnica::NomeServidor());
        if (s.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void encerra(QProcess& p)
{
    p.kill();
    p.waitForFinished();
}

// A ZELT2010.INI beside the program would be found, so the run would not fail for lack of
// configuration.
bool iniAoLadoDoPrograma() { return QFile::exists(QStringLiteral(ZELT_BIN_DIR "/ZELT2010.INI")); }

}  // namespace

TEST(Inicializacao, SemConfiguracaoTerminaComAMensagem)
{
    if (iniAoLadoDoPrograma())
        GTEST_SKIP() << "há um ZELT2010.INI ao lado do programa";
    Ambiente ambiente(false);
    const Saida s = ambiente.roda({});
    // The program must exit normally but with an error code, neither success nor killed.
    EXPECT_NE(s.status, 0);
    EXPECT_NE(s.status, -1);
    EXPECT_TRUE(s.erros.contains(QString::fromUtf8(kTextoErroIni))) << s.erros.toStdString();
    // The user learns where the file was looked for, in that order.
    const qsizetype usuario = s.erros.indexOf(ambiente.iniUsuario());
    // The message names the user's file and then the file beside the program, both after the error
    // text.
    const qsizetype programa = s.erros.indexOf(QStringLiteral(ZELT_BIN_DIR "/ZELT2010.INI"));
    EXPECT_GT(usuario, s.erros.indexOf(QString::fromUtf8(kTextoErroIni))) << s.erros.toStdString();
    EXPECT_GT(programa, usuario) << s.erros.toStdString();
    // The configuration is read before the copy takes the lock.
    EXPECT_FALSE(QDir(ambiente.pastaRun()).exists("ZELT2010.lock"));
}

TEST(Inicializacao, SaveSemTelaNaoAbreJanelas)
{
    for (const char* save : {"SAVE", "save", "Save"}) {
        Ambiente ambiente;
        // comTela is false, so no display is available; the second argument is a CPF.
        const Saida s = ambiente.roda({save, "12345678909"}, false);
        EXPECT_NE(s.status, -1) << save;
        EXPECT_NE(s.status, 0) << save;
        // No tables in the data folder: the export says so on standard error.
        EXPECT_TRUE(s.erros.contains(QStringLiteral("não pôde ser salvo"))) << s.erros.toStdString();
    }
}

TEST(Inicializacao, SegundaCopiaSemRespostaAvisa)
{
    Ambiente ambiente;
    QLockFile trava(InstanciaUnica::CaminhoTrava());
    // The test holds the lock but listens on no socket, so the program meets a copy that does not
    // answer and exits with status 2.
    ASSERT_TRUE(trava.tryLock(0));
    const Saida s = ambiente.roda({});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.erros.contains(QString::fromUtf8(kTextoSegundaCopia))) << s.erros.toStdString();
}

TEST(Inicializacao, SegundaCopiaComAPrimeiraRespondendoSaiCalada)
{
    Ambiente ambiente;
    QProcess primeira;
    ambiente.inicia(primeira, {});
    // The second copy is started only once the first accepts connections; otherwise it could take
    // the lock itself.
    ASSERT_TRUE(esperaServidor());

    const Saida segunda = ambiente.roda({"OPEN"});
    EXPECT_EQ(segunda.status, 0);
    EXPECT_FALSE(segunda.erros.contains(QString::fromUtf8(kTextoSegundaCopia))) << segunda.erros.toStdString();
    // A SAVE run cannot hand its work over: it says so and fails.
    const Saida save = ambiente.roda({"SAVE", "12345678909"});
    EXPECT_EQ(save.status, 2);
    EXPECT_TRUE(save.erros.contains(QString::fromUtf8(kTextoSegundaCopia)));
    // The first copy is still running after the OPEN handover and the refused SAVE.
    EXPECT_FALSE(primeira.waitForFinished(100));

    // A copy that died leaves a lock the next one takes over.
    encerra(primeira);
    QProcess terceira;
    ambiente.inicia(terceira, {});
    EXPECT_TRUE(esperaServidor());
    EXPECT_FALSE(terceira.waitForFinished(100));
    encerra(terceira);
}

// The running copy answers its own user's copies only: the abstract socket
// name is open to every user of the machine.
TEST(Inicializacao, SoOMesmoUsuarioChamaACopiaAFrente)
{
    Ambiente ambiente;
    QDir().mkpath(ambiente.pastaRun());
    InstanciaUnica instancia;
    // This test process becomes the running copy, so its server answers the requests made below.
    ASSERT_EQ(instancia.adquire(), InstanciaUnica::Resultado::Primeira);
    int pedidos = 0;
    QObject::connect(&instancia, &InstanciaUnica::ativacaoPedida, [&] { ++pedidos; });
    const auto pede = [] {
        QLocalSocket s;
        s.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        s.connectToServer(InstanciaUnica::NomeServidor());
        if (!s.waitForConnected(1000))
            return QByteArray("sem conexão");
        s.write("ativa\n");
        s.flush();
        QByteArray resposta;
        QElapsedTimer relogio;
        relogio.start();
        // Reads until a newline arrives, the server closes or 1.5 s pass. The server lives in this
        // same thread, so processEvents is what lets it accept and answer.
        while (relogio.elapsed() < 1500 && !resposta.endsWith('\n') && s.state() == QLocalSocket::ConnectedState) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            s.waitForReadyRead(20);
            resposta += s.readAll();
        }
        return resposta;
    };

    // The owner reported for the connection is made one more than this process's effective user.
    // The request must then get no reply and raise no signal; the function is reset to nullptr
    // straight after.
    InstanciaUnica::UsuarioDono = [] { return unsigned(::geteuid()) + 1; };
    const QByteArray deOutro = pede();
    InstanciaUnica::UsuarioDono = nullptr;
    EXPECT_EQ(deOutro, QByteArray());
    EXPECT_EQ(pedidos, 0);

    // With the real owner check the same user's request gets "ok\n" and one activation.
    EXPECT_EQ(pede(), QByteArray("ok\n"));
    EXPECT_EQ(pedidos, 1);
}
