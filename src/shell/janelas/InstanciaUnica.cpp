#include "shell/janelas/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int kEsperaRespostaMs = 3000;
constexpr const char* kPedido = "ativa\n";
constexpr const char* kResposta = "ok\n";

QLocalSocket::SocketOptions opcoesSocket()
{
#ifdef Q_OS_LINUX
    return QLocalSocket::AbstractNamespaceOption;
#else
    return QLocalSocket::NoOptions;
#endif
}

} // namespace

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

InstanciaUnica::InstanciaUnica(QObject* pai)
    : QObject(pai)
    , trava_(CaminhoTrava())
{
    // The lock lasts the whole run, however long it is.
    trava_.setStaleLockTime(0);
}

InstanciaUnica::~InstanciaUnica() = default;

InstanciaUnica::Resultado InstanciaUnica::adquire(bool pedeAtivacao)
{
    if (!trava_.tryLock(0)) {
        if (!pedeAtivacao)
            return Resultado::OutraMuda;
        QLocalSocket socket;
        socket.setSocketOptions(opcoesSocket());
        socket.connectToServer(NomeServidor());
        if (!socket.waitForConnected(kEsperaRespostaMs))
            return Resultado::OutraMuda;
        socket.write(kPedido);
        socket.flush();
        while (socket.bytesAvailable() < qint64(qstrlen(kResposta))) {
            if (!socket.waitForReadyRead(kEsperaRespostaMs))
                return Resultado::OutraMuda;
        }
        return socket.readAll().startsWith(kResposta) ? Resultado::OutraAtendeu : Resultado::OutraMuda;
    }
    servidor_ = new QLocalServer(this);
#ifdef Q_OS_LINUX
    servidor_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
#else
    QLocalServer::removeServer(NomeServidor());  // we hold the lock: any socket left is stale
#endif
    connect(servidor_, &QLocalServer::newConnection, this, &InstanciaUnica::atendeConexao);
    servidor_->listen(NomeServidor());
    return Resultado::Primeira;
}

void InstanciaUnica::atendeConexao()
{
    while (QLocalSocket* socket = servidor_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kPedido) {
                emit ativacaoPedida();
                socket->write(kResposta);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}
