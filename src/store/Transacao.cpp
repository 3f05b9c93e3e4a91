#include "store/Transacao.h"

#include "shell/Erros.h"
#include "store/BancoDados.h"

Transacao::Transacao(const QString& diretorio, Modo modo) : banco_(BancoDados::abre(diretorio))
{
    nivel_ = banco_->iniciaTransacao(modo == Leitura);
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

std::unique_ptr<Transacao> IniciaLeitura(const QString& diretorio)
{
    try {
        return std::make_unique<Transacao>(diretorio, Transacao::Leitura);
    } catch (const ErroZelt&) {
        return nullptr;
    }
}
