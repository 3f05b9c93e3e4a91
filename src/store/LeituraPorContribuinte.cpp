/*
 * Turns on division of cached reads on the directory's shared database for this object's lifetime.
 */
#include "store/LeituraPorContribuinte.h"

#include "store/BancoDados.h"

LeituraPorContribuinte::LeituraPorContribuinte(const QString& diretorio) : banco_(BancoDados::mantem(diretorio))
{
    if (banco_)
        banco_->leituras().comecaDivisao();
}

LeituraPorContribuinte::~LeituraPorContribuinte()
{
    if (banco_)
        banco_->leituras().terminaDivisao();
}
