#include "store/Transacao.h"

#include "store/BancoDados.h"
#include "shell/Erros.h"

Transacao::Transacao(const QString& diretorio) : banco_(BancoDados::abre(diretorio))
{
    nivel_ = banco_->iniciaTransacao();
}

Transacao::~Transacao()
{
    if (confirmada_)
        return;
    try {
        banco_->desfazTransacao(nivel_);
    } catch (const ErroZelt&) {
        // Nothing sensible is left to do in a destructor: SQLite drops an
        // unfinished transaction when the connection closes.
    }
}

void Transacao::confirma()
{
    if (confirmada_)
        return;
    banco_->confirmaTransacao(nivel_);
    confirmada_ = true;
}
