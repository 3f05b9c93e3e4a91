#pragma once
// Makes one kind of the program's file system calls fail with an error
// number, as a disk or a folder would, whoever runs the tests (the
// administrator too). Installed while the object lives.
#include "shell/SistemaArquivos.h"

class FalhaArquivos : public SistemaArquivos {
public:
    enum class Chamada { Abertura, Gravacao, Sincronizacao, Fechamento, Renomeacao };

    FalhaArquivos(Chamada chamada, int erro);
    ~FalhaArquivos() override;
    FalhaArquivos(const FalhaArquivos&) = delete;
    FalhaArquivos& operator=(const FalhaArquivos&) = delete;

    int abre(const char* caminho, int flags, mode_t modo) override;
    ssize_t escreve(int fd, const void* dados, size_t tamanho) override;
    int sincroniza(int fd) override;
    int fecha(int fd) override;
    int renomeia(const char* de, const char* para) override;
    int renomeiaSemSubstituir(const char* de, const char* para) override;

    // How many calls failed.
    int falhas() const { return falhas_; }

private:
    bool falha(Chamada chamada);

    Chamada chamada_;
    int erro_;
    int falhas_ = 0;
};
