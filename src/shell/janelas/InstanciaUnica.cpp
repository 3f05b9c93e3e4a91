#include "shell/janelas/InstanciaUnica.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kEsperaRespostaMs = 3000;
constexpr int kFilaConexoes = 50;
constexpr char kPedido[] = "ativa\n";
constexpr char kResposta[] = "ok\n";

// The socket's address: the name in Linux's abstract namespace (the bytes
// after a leading zero, no trailing one), elsewhere a file of that name in
// the temporary folder.
socklen_t endereco(const QString& nome, sockaddr_un* e)
{
    std::memset(e, 0, sizeof *e);
    e->sun_family = AF_UNIX;
#ifdef Q_OS_LINUX
    const QByteArray bytes = nome.toUtf8();
    const std::size_t n = std::min<std::size_t>(bytes.size(), sizeof e->sun_path - 1);
    std::memcpy(e->sun_path + 1, bytes.constData(), n);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + n);
#else
    const QByteArray bytes = QFile::encodeName(QDir(QDir::tempPath()).filePath(nome));
    std::memcpy(e->sun_path, bytes.constData(), std::min<std::size_t>(bytes.size(), sizeof e->sun_path - 1));
    return socklen_t(sizeof *e);
#endif
}

// Whether `fd` became ready for `eventos` within `ms` milliseconds.
bool espera(int fd, short eventos, int ms)
{
    pollfd p{fd, eventos, 0};
    int r;
    do
        r = ::poll(&p, 1, ms);
    while (r < 0 && errno == EINTR);
    return r > 0;
}

// One copy that asked: its bytes are read as they come; a whole line gets
// its answer and the connection is closed.
class Conexao : public QObject {
public:
    Conexao(int fd, QObject* dono, std::function<void()> aoPedir)
        : QObject(dono), fd_(fd), aviso_(fd, QSocketNotifier::Read, this), aoPedir_(std::move(aoPedir))
    {
        connect(&aviso_, &QSocketNotifier::activated, this, &Conexao::le);
    }

    ~Conexao() override { ::close(fd_); }

private:
    void le()
    {
        char bloco[64];
        const ssize_t n = ::recv(fd_, bloco, sizeof bloco, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (n <= 0) {
            encerra();
            return;
        }
        recebido_.append(bloco, n);
        const qsizetype fim = recebido_.indexOf('\n');
        if (fim < 0) {
            // A line longer than the request cannot be it.
            if (recebido_.size() >= qsizetype(sizeof kPedido))
                encerra();
            return;
        }
        if (recebido_.left(fim + 1) == kPedido) {
            aoPedir_();
            ::send(fd_, kResposta, sizeof kResposta - 1, MSG_NOSIGNAL);
        }
        encerra();
    }

    void encerra()
    {
        aviso_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    QSocketNotifier aviso_;
    std::function<void()> aoPedir_;
    QByteArray recebido_;
};

// Asks the copy listening on `nome` to come to the front; true when it
// answered that it did.
bool pedeAtivacao(const QString& nome)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const auto fecha = qScopeGuard([fd] { ::close(fd); });
    sockaddr_un e;
    const socklen_t tamanho = endereco(nome, &e);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&e), tamanho) != 0) {
        // A full queue: the other copy may be busy for a moment.
        if (errno != EAGAIN || !espera(fd, POLLOUT, kEsperaRespostaMs) ||
            ::connect(fd, reinterpret_cast<const sockaddr*>(&e), tamanho) != 0)
            return false;
    }
    if (::send(fd, kPedido, sizeof kPedido - 1, MSG_NOSIGNAL) != ssize_t(sizeof kPedido - 1))
        return false;
    QByteArray resposta;
    while (resposta.size() < qsizetype(sizeof kResposta - 1)) {
        if (!espera(fd, POLLIN, kEsperaRespostaMs))
            return false;
        char bloco[16];
        const ssize_t n = ::recv(fd, bloco, sizeof bloco, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return false;
        resposta.append(bloco, n);
    }
    return resposta.startsWith(kResposta);
}

}  // namespace

QString InstanciaUnica::CaminhoTrava()
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty() || !QDir(pasta).exists()) {
        // The shared temporary folder: the user's name keeps users apart.
        pasta = QDir::tempPath();
        return QDir(pasta).filePath(QStringLiteral("ZELT2010-%1.lock").arg(qEnvironmentVariable("USER")));
    }
    return QDir(pasta).filePath(QStringLiteral("ZELT2010.lock"));
}

// Named after the lock file, so the copies that share a lock also share
// the socket, and copies with their own runtime folder never meet.
QString InstanciaUnica::NomeServidor()
{
    const QByteArray marca = QCryptographicHash::hash(CaminhoTrava().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("ZELT2010-") + QString::fromLatin1(marca.left(16));
}

InstanciaUnica::InstanciaUnica(QObject* pai) : QObject(pai), trava_(CaminhoTrava())
{
    // The lock lasts the whole run, however long it is.
    trava_.setStaleLockTime(0);
}

InstanciaUnica::~InstanciaUnica()
{
    delete avisoServidor_;
    if (servidor_ >= 0)
        ::close(servidor_);
}

InstanciaUnica::Resultado InstanciaUnica::adquire(bool pedeAtivacao)
{
    if (!trava_.tryLock(0)) {
        if (!pedeAtivacao)
            return Resultado::OutraMuda;
        return ::pedeAtivacao(NomeServidor()) ? Resultado::OutraAtendeu : Resultado::OutraMuda;
    }
    escuta();
    return Resultado::Primeira;
}

// A copy that cannot listen still runs; the others then find it mute.
void InstanciaUnica::escuta()
{
    servidor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (servidor_ < 0)
        return;
    sockaddr_un e;
    const socklen_t tamanho = endereco(NomeServidor(), &e);
#ifndef Q_OS_LINUX
    ::unlink(e.sun_path);  // we hold the lock: any socket file left is stale
#endif
    if (::bind(servidor_, reinterpret_cast<const sockaddr*>(&e), tamanho) != 0 ||
        ::listen(servidor_, kFilaConexoes) != 0) {
        ::close(servidor_);
        servidor_ = -1;
        return;
    }
    avisoServidor_ = new QSocketNotifier(servidor_, QSocketNotifier::Read, this);
    connect(avisoServidor_, &QSocketNotifier::activated, this, &InstanciaUnica::atendeConexao);
}

// True when the program at the other end of `fd` runs as `usuario`.
static bool doUsuario(int fd, unsigned usuario)
{
    ucred credenciais{};
    socklen_t tamanho = sizeof credenciais;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credenciais, &tamanho) == 0 && credenciais.uid == usuario;
}

void InstanciaUnica::atendeConexao()
{
    const unsigned usuario = UsuarioDono ? UsuarioDono() : unsigned(::geteuid());
    for (;;) {
        const int fd = ::accept4(servidor_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (!doUsuario(fd, usuario)) {
            ::close(fd);  // another user's program: no answer
            continue;
        }
        new Conexao(fd, this, [this] { emit ativacaoPedida(); });
    }
}
