/*
 * Classifies a buyer with two independent tests: the number must pass the CPF or CNPJ check, and
 * the name must be non-blank. The pair of results picks one of four classes.
 */
#include "verify/ClassificaAdquirente.h"

#include "shell/ValidacaoDocumentos.h"

ClasseAdquirente ClassificaAdquirente(const QString& numero, const QString& nome)
{
    const bool numeroValido = ValidaCpf(numero) || ValidaCnpj(numero);
    const bool temNome = !nome.trimmed().isEmpty();
    if (numeroValido)
        return temNome ? AdquirenteCorreto : AdquirenteSemNome;
    return temNome ? AdquirenteNumeroInvalido : AdquirenteNumeroENomeInvalidos;
}
