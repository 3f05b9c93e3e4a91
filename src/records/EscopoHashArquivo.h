#pragma once
// Creates an empty HashArquivo for a scope (one file written or checked)
// and frees it when the scope is left, also by a failure.
class EscopoHashArquivo {
public:
    EscopoHashArquivo();
    ~EscopoHashArquivo();
    EscopoHashArquivo(const EscopoHashArquivo&) = delete;
    EscopoHashArquivo& operator=(const EscopoHashArquivo&) = delete;
};
