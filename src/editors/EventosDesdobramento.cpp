/*
 * Installs the events of the yearly (TbGc_reduc) and monthly (TbGc_reforma) cost breakdowns of a
 * real-estate item. Both tables share the year handling, the money field and the check before a
 * row without a year is written. Only the monthly table adds the month check and carries its total
 * into VR_PAGO.
 */
#include "editors/EventosDesdobramento.h"

#include "editors/EstadoItemImovel.h"
#include "editors/EventosItem.h"
#include "editors/TratadoresCampos.h"
#include "engine/TResultadosItemImovel.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "shell/ValidacaoDocumentos.h"
#include "shell/Valores.h"
#include "store/AcessoTabelas.h"
#include "store/Campo.h"
#include "store/Tabela.h"

// Trimmed text of one to four digits goes through CompletaAno, e.g. " 09 " becomes CompletaAno(9);
// empty, longer or non-digit text is returned trimmed for the year check to refuse.
QString AnoDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 4 || !SoDigitos(t))
        return t;
    return QString::number(CompletaAno(t.toInt()));
}

void ConfereLinhaSemAno(TTabela& tabela)
{
    if (!tabela.campo(QStringLiteral("NR_ANO")).comoTexto().trimmed().isEmpty())
        return;
    if (tabela.campo(QStringLiteral("VR_PARCELA")).vazio() ||
        PerguntaSimNao(QStringLiteral("O campo ano deve ser preenchido e não o foi. Deseja sair desta linha e "
                                      "deletar o registro?")))
        tabela.cancela();
    // Reached whenever the year is blank, after the cancel or when the user keeps the row, so such
    // a row is never written.
    Aborta();
}

void LigaEventosDesdobramento(EstadoItemImovel& estado, QObject* form, std::function<bool()> desdobramentoAnualAberto)
{
    TTabela& apura = estado.Tabela(QStringLiteral("TbGc_apura"));
    TTabela& imove = estado.TabelaItem();
    TTabela& reforma = estado.Tabela(QStringLiteral("TbGc_reforma"));
    for (TTabela* t : {&estado.Tabela(QStringLiteral("TbGc_reduc")), &reforma}) {
        TCampo& ano = t->campo(QStringLiteral("NR_ANO"));
        ano.aoDefinirTexto = [](TCampo& campo, const QString& texto) { campo.defineTexto(AnoDigitado(texto)); };
        ano.aoValidar = [&apura, &imove, form, desdobramentoAnualAberto](TCampo& campo) {
            // An empty callback counts as the dialog being closed instead of throwing.
            ValidaAnoReducao(campo, apura, imove, desdobramentoAnualAberto && desdobramentoAnualAberto(), form);
        };
        LigaValores(*t, {QStringLiteral("VR_PARCELA")}, form);
        t->antesDeGravar = [](TTabela& tabela) { ConfereLinhaSemAno(tabela); };
    }
    reforma.campo(QStringLiteral("NR_MES")).aoValidar = [form](TCampo& campo) { ValidaMes(campo, form); };
    // The monthly portions add up to the acquisition cost.
    const auto custo = [&estado, &apura](TTabela& tabela) {
        // The apuração row is put in edit before VR_PAGO is written; a missing result object only
        // skips re-reading the cost.
        apura.edita();
        apura.campo(QStringLiteral("VR_PAGO"))
            .defineNumero(TruncaDuasCasas(SomaCampo(tabela, QStringLiteral("VR_PARCELA"))));
        if (TResultadosItemImovel* r = estado.ResultadoImovel())
            r->LeCustoAquisicao();
    };
    // Hooked to both writing and deleting, so a deleted portion also lowers the cost.
    reforma.depoisDeGravar = custo;
    reforma.depoisDeExcluir = custo;
}
