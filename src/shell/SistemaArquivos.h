#pragma once
// The system calls through which the program writes its files, behind one
// object so that a test can make any of them fail as a disk or a folder
// would (no permission, disk full, input/output error) whoever runs it.
// Each call is the POSIX one: -1 (or a short count) with errno set on
// failure. The default passes every call to the system.
#include <sys/types.h>

class SistemaArquivos {
public:
    virtual ~SistemaArquivos() = default;

    virtual int abre(const char* caminho, int flags, mode_t modo);
    virtual ssize_t escreve(int fd, const void* dados, size_t tamanho);
    virtual int sincroniza(int fd);
    virtual int fecha(int fd);
    virtual int renomeia(const char* de, const char* para);
    // As renomeia, but fails with EEXIST when `para` exists.
    virtual int renomeiaSemSubstituir(const char* de, const char* para);

    // The object in force; never null.
    static SistemaArquivos& atual();
    // Installs one (not owned); null puts the default back.
    static void instala(SistemaArquivos* sistema);
};
