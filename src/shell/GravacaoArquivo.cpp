/*
 * Writes whole files through a temporary file beside the target, locked with flock while it is
 * written, synced and then renamed over the target, and reads regular files under a size limit.
 * Abandoned temporaries are found by their name pattern and removed only when their lock can be
 * taken, so a living writer's file is left alone. ArquivoTemporario is used as cria, escreve,
 * conclui in that order, and a failure at any step removes the temporary. VarreduraTemporarios
 * keeps a per-thread stack of sweeps so that cria can skip a scan already made. Every failure is
 * reported as a FalhaArquivo holding the step, the errno and the file.
 */
#include "shell/GravacaoArquivo.h"

#include "shell/SistemaArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// EhTemporarioDe and DonoDoTemporario rely on this exact count, so changing it changes which names
// count as temporaries.
constexpr int kLetrasSufixo = 6;
// A file of this suffix beside a temporary is removed with it by descarta, and by the sweep once
// its temporary is gone.
const QString kSufixoDiario = QStringLiteral("-journal");

QByteArray Nativo(const QString& caminho) { return QFile::encodeName(caminho); }

QString TextoErro(int erro) { return QString::fromLocal8Bit(std::strerror(erro)); }

QString PastaDe(const QString& caminho) { return QDir::toNativeSeparators(QFileInfo(caminho).absolutePath()); }

// Records the failure only when the caller asked for it, and always returns false so callers can
// write return Falha(...).
bool Falha(FalhaArquivo* falha, FalhaArquivo::Etapa etapa, const QString& caminho, int erro)
{
    if (falha)
        *falha = FalhaArquivo{etapa, erro, caminho};
    return false;
}

// Only ASCII letters and digits, the same 62 characters SufixoAoAcaso draws from.
bool LetraDeSufixo(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

// "X.DBK.a1B2c3" for "X.DBK".
bool EhTemporarioDe(const QString& nome, const QString& base)
{
    // For base "X.DBK" (5 characters) the name must have 12: the base, a dot, then six suffix
    // characters.
    if (nome.size() != base.size() + 1 + kLetrasSufixo || !nome.startsWith(base) || nome[base.size()] != u'.')
        return false;
    for (qsizetype i = base.size() + 1; i < nome.size(); ++i)
        if (!LetraDeSufixo(nome[i]))
            return false;
    return true;
}

QString SufixoAoAcaso()
{
    // Subtracting 1 from sizeof leaves out the terminating NUL, so only the 62 letters and digits
    // can be drawn.
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < kLetrasSufixo; ++i)
        s += QLatin1Char(kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras - 1))]);
    return s;
}

// The name still leads to the open file (nobody removed or replaced it).
bool MesmoArquivo(int fd, const QString& caminho)
{
    // lstat looks at the name itself, so a symbolic link put in place of the file never matches
    // the open file's device and inode.
    struct stat aberto { };
    struct stat nomeado { };
    return ::fstat(fd, &aberto) == 0 && ::lstat(Nativo(caminho).constData(), &nomeado) == 0 &&
        aberto.st_dev == nomeado.st_dev && aberto.st_ino == nomeado.st_ino;
}

// Removes the regular file when no writer holds its lock.
bool RemoveSeAbandonado(const QString& caminho)
{
    // O_NOFOLLOW refuses a symbolic link and O_NONBLOCK keeps a pipe placed under the name from
    // blocking the open.
    const int fd = ::open(Nativo(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st { };
    bool removido = false;
    // The non-blocking exclusive lock fails while a writer holds the file; checking the name again
    // after locking makes sure it was not removed or replaced between the open and the unlink.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        MesmoArquivo(fd, caminho))
        removido = ::unlink(Nativo(caminho).constData()) == 0;
    ::close(fd);
    return removido;
}

// The name's target when it is a temporary file name ("X.DBK" for
// "X.DBK.a1B2c3"), else empty.
QString DonoDoTemporario(const QString& nome)
{
    // For "X.DBK.a1B2c3" (12 characters) base is 12 - 1 - 6 = 5, giving "X.DBK"; a name with
    // nothing before the dot has no owner.
    const qsizetype base = nome.size() - 1 - kLetrasSufixo;
    return base > 0 && EhTemporarioDe(nome, nome.left(base)) ? nome.left(base) : QString();
}

// Of the files `nomes` of `pasta`, removes the temporary files of the
// targets `bases` that no living writer holds, and the journals left
// without their database. Returns how many were removed.
int RemoveTemporariosDaPasta(const QDir& pasta, const QStringList& nomes, const QSet<QString>& bases)
{
    int removidos = 0;
    for (const QString& nome : nomes) {
        const QString dono = DonoDoTemporario(nome);
        // Only temporaries of the listed targets are touched; other files of the folder that fit
        // the pattern are left.
        if (!dono.isEmpty() && bases.contains(dono) && RemoveSeAbandonado(pasta.filePath(nome)))
            ++removidos;
    }
    // A journal left without its database belongs to nobody.
    for (const QString& nome : nomes) {
        if (!nome.endsWith(kSufixoDiario))
            continue;
        // For "X.DBK.a1B2c3-journal" the database is "X.DBK.a1B2c3" and its owner "X.DBK"; the
        // journal goes only when that database no longer exists.
        const QString banco = nome.chopped(kSufixoDiario.size());
        const QString dono = DonoDoTemporario(banco);
        if (!dono.isEmpty() && bases.contains(dono) && !pasta.exists(banco) && RemoveSeAbandonado(pasta.filePath(nome)))
            ++removidos;
    }
    return removidos;
}

}  // namespace

bool FalhaArquivo::discoCheio() const { return erro == ENOSPC || erro == EDQUOT; }

QString FalhaArquivo::descricao() const
{
    const QString arquivo = QDir::toNativeSeparators(caminho);
    // Opening-side and reading failures describe the file itself; the writing steps fall through
    // to texts chosen by errno, mostly about the folder.
    switch (etapa) {
    case Etapa::Nenhuma: return {};
    case Etapa::NaoComum: return QStringLiteral("%1 não é um arquivo comum").arg(arquivo);
    case Etapa::Grande: return QStringLiteral("%1 é grande demais para ser um arquivo deste programa").arg(arquivo);
    case Etapa::Leitura:
        if (erro == ENOENT)
            return QStringLiteral("%1 não existe").arg(arquivo);
        if (erro == EACCES || erro == EPERM)
            return QStringLiteral("sem permissão para ler %1").arg(arquivo);
        return QStringLiteral("erro lendo %1: %2").arg(arquivo, TextoErro(erro));
    default: break;
    }
    // Checked before the errno switch so a full quota (EDQUOT) reads the same as a full disk.
    if (discoCheio())
        return QStringLiteral("disco cheio na pasta %1").arg(PastaDe(caminho));
    switch (erro) {
    case ENOENT: return QStringLiteral("a pasta %1 não existe").arg(PastaDe(caminho));
    case ENOTDIR: return QStringLiteral("%1 não é uma pasta").arg(PastaDe(caminho));
    case EACCES:
    case EPERM: return QStringLiteral("sem permissão para gravar na pasta %1").arg(PastaDe(caminho));
    case EROFS: return QStringLiteral("a pasta %1 fica num disco somente leitura").arg(PastaDe(caminho));
    case EISDIR: return QStringLiteral("%1 é uma pasta").arg(arquivo);
    case ENAMETOOLONG: return QStringLiteral("o nome %1 é longo demais").arg(arquivo);
    case EIO:
        return etapa == Etapa::Sincronizacao
            ? QStringLiteral("o disco não confirmou a gravação (%1)").arg(TextoErro(erro))
            : QStringLiteral("erro de gravação no disco (%1)").arg(TextoErro(erro));
    default: return QStringLiteral("erro do sistema (%1)").arg(TextoErro(erro));
    }
}

ArquivoTemporario::ArquivoTemporario(QString destino) : destino_(std::move(destino)) { }

ArquivoTemporario::~ArquivoTemporario() { descarta(); }

void ArquivoTemporario::descarta()
{
    // Nothing is open when cria never succeeded or after conclui or an earlier descarta; in
    // particular the renamed final name is never unlinked here.
    if (fd_ < 0)
        return;
    ::unlink(Nativo(caminho_).constData());
    ::unlink(Nativo(caminho_ + kSufixoDiario).constData());
    // The names are removed before the descriptor is closed, so the lock is held until the
    // temporary is gone and no cleaner ever finds it unlocked.
    SistemaArquivos::atual().fecha(fd_);
    fd_ = -1;
}

bool ArquivoTemporario::cria(FalhaArquivo* falha, int modo)
{
    // A second cria first drops the temporary made by the previous one.
    descarta();
    if (!VarreduraTemporarios::cobre(destino_))
        RemoveTemporariosAbandonados(destino_);
    SistemaArquivos& sistema = SistemaArquivos::atual();
    constexpr int kTentativas = 100;
    for (int i = 0; i < kTentativas; ++i) {
        // Each attempt draws a new suffix; O_EXCL makes the creation fail on an existing name
        // instead of opening it, and EEXIST just tries another name.
        caminho_ = destino_ + u'.' + SufixoAoAcaso();
        const int fd =
            sistema.abre(Nativo(caminho_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return Falha(falha, FalhaArquivo::Etapa::Abertura, destino_, errno);
        }
        // Locked at once; a cleaner that got here first removes the name,
        // and another name is made.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !MesmoArquivo(fd, caminho_)) {
            sistema.fecha(fd);
            continue;
        }
        fd_ = fd;
        // fchmod on the descriptor sets modo exactly, unaffected by the umask that narrowed the
        // 0666 given to the open.
        if (modo >= 0 && ::fchmod(fd_, mode_t(modo)) != 0) {
            const int erro = errno;
            descarta();
            return Falha(falha, FalhaArquivo::Etapa::Abertura, destino_, erro);
        }
        return true;
    }
    // After 100 names that were all taken or lost to cleaners, the failure is reported as EEXIST.
    return Falha(falha, FalhaArquivo::Etapa::Abertura, destino_, EEXIST);
}

bool ArquivoTemporario::escreve(const QByteArray& dados, FalhaArquivo* falha)
{
    SistemaArquivos& sistema = SistemaArquivos::atual();
    qsizetype feito = 0;
    while (feito < dados.size()) {
        // A write may take only part of the buffer; the loop continues from where the previous
        // call stopped.
        const ssize_t n = sistema.escreve(fd_, dados.constData() + feito, size_t(dados.size() - feito));
        if (n <= 0) {
            // A write that takes nothing without an error: the disk is full.
            const int erro = n < 0 ? errno : ENOSPC;
            descarta();
            return Falha(falha, FalhaArquivo::Etapa::Gravacao, destino_, erro);
        }
        feito += n;
    }
    return true;
}

bool ArquivoTemporario::conclui(FalhaArquivo* falha, bool substitui)
{
    SistemaArquivos& sistema = SistemaArquivos::atual();
    // The bytes must be on disk before the rename, or a crash could leave the final name on
    // incomplete data.
    if (sistema.sincroniza(fd_) != 0) {
        const int erro = errno;
        descarta();
        return Falha(falha, FalhaArquivo::Etapa::Sincronizacao, destino_, erro);
    }
    // fd_ is cleared before the close so a failed close is not repeated by descarta; the name is
    // then removed by hand.
    const int fd = fd_;
    fd_ = -1;
    if (sistema.fecha(fd) != 0) {
        const int erro = errno;
        ::unlink(Nativo(caminho_).constData());
        return Falha(falha, FalhaArquivo::Etapa::Fechamento, destino_, erro);
    }
    const QByteArray de = Nativo(caminho_);
    const QByteArray para = Nativo(destino_);
    if ((substitui ? sistema.renomeia(de.constData(), para.constData())
                   : sistema.renomeiaSemSubstituir(de.constData(), para.constData())) != 0) {
        const int erro = errno;
        ::unlink(Nativo(caminho_).constData());
        return Falha(falha, FalhaArquivo::Etapa::Renomeacao, destino_, erro);
    }
    // The new name reaches the disk with its folder; a file system that
    // cannot sync a folder has nothing more to offer.
    const int pasta =
        ::open(Nativo(QFileInfo(destino_).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    return true;
}

bool GravaArquivoInteiro(const QString& destino, const QByteArray& dados, FalhaArquivo* falha)
{
    struct stat existente { };
    int modo = -1;
    if (::stat(Nativo(destino).constData(), &existente) == 0 && S_ISREG(existente.st_mode))
        modo = int((existente.st_mode & 07777) | S_IWUSR);
    ArquivoTemporario temporario(destino);
    // Each step runs only when the previous one succeeded; when the chain stops early, the
    // destructor of temporario removes what cria made.
    return temporario.cria(falha, modo) && temporario.escreve(dados, falha) && temporario.conclui(falha);
}

int RemoveTemporariosAbandonados(const QString& destino)
{
    const QFileInfo info(destino);
    const QDir pasta = info.absoluteDir();
    const QString base = info.fileName();
    // Listing only names of the form base plus a dot and anything narrows the folder scan to this
    // target's candidates.
    return RemoveTemporariosDaPasta(pasta,
                                    pasta.entryList({base + QStringLiteral(".*")},
                                                    QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                                    {base});
}

namespace {

// The innermost living sweep of this thread; each sweep links to the one current when it was made,
// forming the stack that cobre walks.
thread_local VarreduraTemporarios* varreduraAtual = nullptr;

}  // namespace

VarreduraTemporarios::VarreduraTemporarios(const QStringList& destinos) : anterior_(varreduraAtual)
{
    // Targets are grouped by folder so each folder is listed once, whatever the number of targets
    // in it.
    QHash<QString, QSet<QString>> basesPorPasta;
    for (const QString& destino : destinos) {
        const QFileInfo info(destino);
        destinos_.insert(info.absoluteFilePath());
        basesPorPasta[info.absolutePath()].insert(info.fileName());
    }
    for (auto it = basesPorPasta.cbegin(); it != basesPorPasta.cend(); ++it) {
        const QDir pasta(it.key());
        removidos_ +=
            RemoveTemporariosDaPasta(pasta, pasta.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                                     it.value());
    }
    varreduraAtual = this;
}

// Restores the previous sweep, which holds only when sweeps end in the reverse order of their
// creation, as scoped objects do.
VarreduraTemporarios::~VarreduraTemporarios() { varreduraAtual = anterior_; }

bool VarreduraTemporarios::cobre(const QString& destino)
{
    if (!varreduraAtual)
        return false;
    // destinos_ holds absolute names, so a relative destino is made absolute before comparing.
    const QString absoluto = QFileInfo(destino).absoluteFilePath();
    // Outer sweeps still alive also count, not just the innermost.
    for (const VarreduraTemporarios* v = varreduraAtual; v; v = v->anterior_)
        if (v->destinos_.contains(absoluto))
            return true;
    return false;
}

bool LeArquivoComum(const QString& caminho, qint64 limite, QByteArray* dados, FalhaArquivo* falha)
{
    // A device is not even opened (opening some has effects of its own);
    // the check is made again on what was opened.
    struct stat antes { };
    // When stat fails (a missing file, say) the open below reports the errno; only a name known to
    // be a non-regular file is refused here.
    if (::stat(Nativo(caminho).constData(), &antes) == 0 && !S_ISREG(antes.st_mode))
        return Falha(falha, FalhaArquivo::Etapa::NaoComum, caminho, 0);
    // Non-blocking, so that opening a pipe does not wait for a writer.
    const int fd = ::open(Nativo(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Falha(falha, FalhaArquivo::Etapa::Leitura, caminho, errno);
    // Closes the descriptor on every return below.
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{fd};
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return Falha(falha, FalhaArquivo::Etapa::Leitura, caminho, errno);
    if (!S_ISREG(st.st_mode))
        return Falha(falha, FalhaArquivo::Etapa::NaoComum, caminho, 0);
    // The size reported by fstat is checked first, so an obviously oversized file is refused
    // before any read.
    if (st.st_size > limite)
        return Falha(falha, FalhaArquivo::Etapa::Grande, caminho, 0);
    QByteArray lido;
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        // A read interrupted by a signal is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Falha(falha, FalhaArquivo::Etapa::Leitura, caminho, errno);
        if (n == 0)
            break;
        // The size said at the start may have been wrong, or the file grew.
        if (lido.size() + n > limite)
            return Falha(falha, FalhaArquivo::Etapa::Grande, caminho, 0);
        lido.append(bloco, n);
    }
    *dados = lido;
    return true;
}
