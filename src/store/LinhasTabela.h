#pragma once
// The rows a table object moves over. A read hands over the rows it gave,
// which other table objects on the same statement may share through
// LeiturasGuardadas: they are only read here until the table changes one
// of its rows itself, and then it works on a copy of its own.
#include "store/LinhaLida.h"

#include <memory>
#include <vector>

class LinhasTabela {
public:
    using Linhas = std::vector<LinhaLida>;

    // Rows as a read gave them, shared and never changed from here.
    void partilha(std::shared_ptr<const Linhas> lidas);
    void limpa();

    // The rows to change in place: copied first while they are shared.
    Linhas& editaveis();

    const Linhas& lidas() const { return linhas_ ? *linhas_ : vazias(); }
    const LinhaLida& operator[](size_t i) const { return lidas()[i]; }
    size_t size() const { return linhas_ ? linhas_->size() : 0; }
    bool empty() const { return size() == 0; }
    Linhas::const_iterator begin() const { return lidas().begin(); }
    Linhas::const_iterator end() const { return lidas().end(); }

private:
    static const Linhas& vazias();

    std::shared_ptr<const Linhas> linhas_;
    Linhas* proprias_ = nullptr;  // linhas_ when it is this object's own copy
};
