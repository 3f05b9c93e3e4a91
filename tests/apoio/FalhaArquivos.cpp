/*
 * Each override asks falha first and returns -1 only for the chosen kind of call; any other call
 * passes through to the base SistemaArquivos. Both renames share the Renomeacao kind. The
 * constructor installs the object as the file system, and the destructor installs nullptr in its
 * place.
 */
#include "FalhaArquivos.h"

#include <cerrno>

FalhaArquivos::FalhaArquivos(Chamada chamada, int erro) : chamada_(chamada), erro_(erro)
{
    SistemaArquivos::instala(this);
}

FalhaArquivos::~FalhaArquivos() { SistemaArquivos::instala(nullptr); }

bool FalhaArquivos::falha(Chamada chamada)
{
    if (chamada != chamada_)
        return false;
    ++falhas_;
    // errno is set here so that a caller reading it after the -1 sees the configured error, as it
    // would after the real call.
    errno = erro_;
    return true;
}

int FalhaArquivos::abre(const char* caminho, int flags, mode_t modo)
{
    return falha(Chamada::Abertura) ? -1 : SistemaArquivos::abre(caminho, flags, modo);
}

ssize_t FalhaArquivos::escreve(int fd, const void* dados, size_t tamanho)
{
    return falha(Chamada::Gravacao) ? -1 : SistemaArquivos::escreve(fd, dados, tamanho);
}

int FalhaArquivos::sincroniza(int fd) { return falha(Chamada::Sincronizacao) ? -1 : SistemaArquivos::sincroniza(fd); }

int FalhaArquivos::fecha(int fd)
{
    // The descriptor is gone whatever close reports, as on Linux.
    const int r = SistemaArquivos::fecha(fd);
    return falha(Chamada::Fechamento) ? -1 : r;
}

int FalhaArquivos::renomeia(const char* de, const char* para)
{
    return falha(Chamada::Renomeacao) ? -1 : SistemaArquivos::renomeia(de, para);
}

int FalhaArquivos::renomeiaSemSubstituir(const char* de, const char* para)
{
    return falha(Chamada::Renomeacao) ? -1 : SistemaArquivos::renomeiaSemSubstituir(de, para);
}
