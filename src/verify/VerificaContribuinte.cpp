/*
 * Opens CONTRIBU narrowed to the run's CPF and checks the stored CPF and name, adding each failure
 * as an error under the taxpayer section title. When the run is still going, it closes the table
 * and the section.
 */
#include "verify/VerificaContribuinte.h"

#include "shell/Utilitarios.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "verify/LinhasPendencia.h"
#include "verify/TPendencias.h"

bool VerificaContribuinte(TPendencias& pendencias)
{
    const QString titulo = QString::fromUtf8(kTituloContribuinte);
    int contagem = 0;
    TTabela contribu(QStringLiteral("TbContribu"));
    AbreTabelaFiltrada(contribu, QStringLiteral("CONTRIBU"), FiltroDoContribuinte(pendencias.Cpf()));
    // Returns before anything is added to the list.
    if (contribu.vazia())
        return false;

    const QString cpf = contribu.campo(QStringLiteral("NR_CPF")).comoTexto();
    if (!ValidaCpf(cpf))
        contagem = AdicionaPendencia(MsgCpfCnpjInvalido, QStringLiteral("ERRO"), contagem, FormataCpfCnpj(cpf),
                                     pendencias, titulo);

    // Shown whole: a name long enough to break a rule is the one the user
    // most needs to recognise.
    QString nome = contribu.campo(QStringLiteral("NM_NOME")).comoTexto();
    // ValidaNome fills codigo with the message of the rule the name breaks.
    CodigoMensagem codigo{};
    if (!ValidaNome(nome, codigo))
        contagem = AdicionaPendencia(codigo, QStringLiteral("ERRO"), contagem, nome, pendencias, titulo);

    // A stopped run skips closing the section. True still means the taxpayer row was found.
    if (pendencias.Continua()) {
        FechaTabela(contribu);
        FechaSecao(pendencias, contagem, titulo);
    }
    return true;
}
