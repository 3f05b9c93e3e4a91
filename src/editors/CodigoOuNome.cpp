/*
 * Formats option lists for messages and turns typed text into an option's code, refusing text that
 * matches no option.
 */
#include "editors/CodigoOuNome.h"

#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "store/Campo.h"

#include <QStringList>

QString ListaOpcoes(const OpcoesCodigo& opcoes)
{
    QStringList itens;
    for (const auto& [codigo, nome] : opcoes)
        itens << codigo + QStringLiteral(" - ") + nome;
    return itens.join(QStringLiteral("; "));
}

void DefineCodigoOuNome(TCampo& campo, const QString& texto, const OpcoesCodigo& opcoes, const QString& recusa)
{
    const QString digitado = texto.trimmed();
    if (digitado.isEmpty()) {
        campo.limpa();
        return;
    }
    for (const auto& [codigo, nome] : opcoes)
        if (digitado == codigo || nome.startsWith(digitado, Qt::CaseInsensitive)) {
            campo.defineTexto(codigo);
            return;
        }
    MostraAviso(recusa + ListaOpcoes(opcoes) + QStringLiteral("."));
    Aborta();
}
