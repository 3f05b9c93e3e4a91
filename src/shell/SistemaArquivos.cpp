/*
 * Passes each file call straight to the POSIX one and lets a test swap the whole object through
 * instala. open and write are retried while a signal interrupts them (EINTR). atual() returns the
 * installed object or a static default of the base class itself.
 */
#include "shell/SistemaArquivos.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

SistemaArquivos padrao;
SistemaArquivos* instalado = nullptr;

}  // namespace

int SistemaArquivos::abre(const char* caminho, int flags, mode_t modo)
{
    // Any failure other than EINTR returns -1, with errno as open left it.
    int fd;
    do
        fd = ::open(caminho, flags, modo);
    while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t SistemaArquivos::escreve(int fd, const void* dados, size_t tamanho)
{
    ssize_t n;
    do
        n = ::write(fd, dados, tamanho);
    while (n < 0 && errno == EINTR);
    return n;
}

int SistemaArquivos::sincroniza(int fd) { return ::fsync(fd); }

int SistemaArquivos::fecha(int fd) { return ::close(fd); }

int SistemaArquivos::renomeia(const char* de, const char* para) { return ::rename(de, para); }

int SistemaArquivos::renomeiaSemSubstituir(const char* de, const char* para)
{
    if (::renameat2(AT_FDCWD, de, AT_FDCWD, para, RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL means a file system without RENAME_NOREPLACE, and ENOSYS a kernel without renameat2.
    // Both fall through to link, which also fails with EEXIST when para exists, so the no-replace
    // rule holds either way.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without that rename: a second name, then the first goes.
    if (::link(de, para) != 0)
        return -1;
    ::unlink(de);
    return 0;
}

SistemaArquivos& SistemaArquivos::atual() { return instalado ? *instalado : padrao; }

void SistemaArquivos::instala(SistemaArquivos* sistema) { instalado = sistema; }
