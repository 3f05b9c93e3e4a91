/*
 * Counts, per data directory and table, how many table objects of this process hold each table
 * shared and how many hold it exclusively. Each change of the resulting level becomes an fcntl
 * record lock on that table's byte of the directory's lock file. adquire raises a count and the
 * lock, and libera lowers them. fechaSeLivre closes the file's one descriptor once no table in it
 * is held.
 */
#include "store/BloqueiosTabelas.h"

#include "store/ErroBanco.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* kArquivoBloqueio = "ZELT2010.LCK";

}  // namespace

BloqueiosTabelas& BloqueiosTabelas::instancia()
{
    // A function-local static gives one set of counts per process, which matches record locks that
    // belong to the process.
    static BloqueiosTabelas unica;
    return unica;
}

BloqueiosTabelas::Arquivo& BloqueiosTabelas::arquivo(const QString& diretorio)
{
    // operator[] adds an entry with fd -1 on first use. A failed open leaves it at -1, so the next
    // call tries again.
    Arquivo& a = arquivos_[diretorio];
    if (a.fd >= 0)
        return a;
    const QString caminho = QDir(diretorio).filePath(kArquivoBloqueio);
    a.fd = ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (a.fd < 0)
        throw ErroBanco(QStringLiteral("Não foi possível abrir o arquivo de bloqueio %1: %2")
                            .arg(caminho, QString::fromLocal8Bit(std::strerror(errno))));
    return a;
}

int BloqueiosTabelas::nivel(const Uso& uso) { return uso.exclusivos > 0 ? 2 : uso.compartilhados > 0 ? 1 : 0; }

bool BloqueiosTabelas::aplica(int fd, int tabela, const Uso& uso)
{
    struct flock f { };
    const int n = nivel(uso);
    f.l_type = n == 2 ? F_WRLCK : n == 1 ? F_RDLCK : F_UNLCK;
    f.l_whence = SEEK_SET;
    f.l_start = tabela;
    f.l_len = 1;
    // F_SETLK does not wait, so a byte another process holds in a conflicting mode fails at once;
    // only EINTR is retried.
    while (::fcntl(fd, F_SETLK, &f) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

void BloqueiosTabelas::adquire(const QString& diretorio, int tabela, const QString& nomeTabela, bool exclusiva)
{
    Arquivo& a = arquivo(diretorio);
    Uso novo = a.usos.value(tabela);
    const int antes = nivel(novo);
    (exclusiva ? novo.exclusivos : novo.compartilhados) += 1;
    // Another table object of this process holds the byte as it must be already.
    if (nivel(novo) != antes && !aplica(a.fd, tabela, novo)) {
        fechaSeLivre(diretorio);
        throw ErroBanco(QStringLiteral("Tabela %1 em uso por outro programa (table is busy)").arg(nomeTabela));
    }
    // The new count is stored only after the lock took, so a refused acquire leaves the counts as
    // they were. For example, one shared use plus an exclusive request moves level 1 to 2 and
    // tries a write lock.
    a.usos[tabela] = novo;
}

void BloqueiosTabelas::fechaSeLivre(const QString& diretorio)
{
    // With no lock left in the file, closing its only descriptor loses nothing.
    auto it = arquivos_.find(diretorio);
    if (it == arquivos_.end() || !it->usos.isEmpty())
        return;
    ::close(it->fd);
    arquivos_.erase(it);
}

void BloqueiosTabelas::libera(const QString& diretorio, int tabela, bool exclusiva)
{
    auto it = arquivos_.find(diretorio);
    if (it == arquivos_.end() || !it->usos.contains(tabela))
        return;
    Uso& uso = it->usos[tabela];
    const int antes = nivel(uso);
    int& contador = exclusiva ? uso.exclusivos : uso.compartilhados;
    if (contador > 0)
        --contador;
    // Going down (write to read, read to none) never fails.
    if (nivel(uso) != antes)
        aplica(it->fd, tabela, uso);
    if (uso.exclusivos == 0 && uso.compartilhados == 0)
        it->usos.remove(tabela);
    fechaSeLivre(diretorio);
}
