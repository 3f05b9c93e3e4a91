/*
 * Copy-on-write rows: partilha adopts a read's shared rows and forgets any copy of its own;
 * editaveis copies them once (or starts empty when none were read) and then edits that copy.
 */
#include "store/LinhasTabela.h"

void LinhasTabela::partilha(std::shared_ptr<const Linhas> lidas)
{
    linhas_ = std::move(lidas);
    // The new rows are shared again, so the next edit must copy them.
    proprias_ = nullptr;
}

void LinhasTabela::limpa() { partilha(nullptr); }

LinhasTabela::Linhas& LinhasTabela::editaveis()
{
    if (!proprias_) {
        auto copia = linhas_ ? std::make_shared<Linhas>(*linhas_) : std::make_shared<Linhas>();
        proprias_ = copia.get();
        linhas_ = std::move(copia);
    }
    return *proprias_;
}

const LinhasTabela::Linhas& LinhasTabela::vazias()
{
    static const Linhas nenhuma;
    return nenhuma;
}
