/*
 * Installs the participation item's events: the common set, the company's CNPJ and state, the
 * guarded change of kind and the withholding check on the item row. LigaCustos then installs the
 * events of the TbGc_quota cost rows. Each written or deleted cost row makes the state compute the
 * cost again.
 */
#include "editors/EventosParticipacao.h"

#include "editors/CodigoOuNome.h"
#include "editors/EstadoItemParticipacao.h"
#include "editors/EventosItem.h"
#include "engine/TResultadosItemParticipacao.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "store/Campo.h"
#include "store/CamposEntrada.h"
#include "store/EspeciesParticipacao.h"
#include "store/Tabela.h"

namespace {

void LigaCustos(EstadoItemParticipacao& e, QObject* form)
{
    TTabela& quota = e.Tabela(QStringLiteral("TbGc_quota"));
    TCampo& especie = quota[QStringLiteral("CD_ESPECIE")];
    // An empty code shows as blank instead of a name.
    especie.aoObterTexto = [](const TCampo& c) { return c.vazio() ? QString() : NomeEspecie(c.comoInteiro()); };
    especie.aoDefinirTexto = [&e](TCampo& c, const QString& t) {
        // The allowed kinds are asked of the state at each typing, so they follow the current
        // participation.
        DefineCodigoOuNome(c, t, e.EspeciesOferecidas(),
                           QStringLiteral("Espécie de participação societária inválida. Informe: "));
    };
    TCampo& quantidade = quota[QStringLiteral("QT_ALIEN")];
    quantidade.aoObterTexto = [](const TCampo& c) { return TextoQuantidade(c); };
    quantidade.aoDefinirTexto = [](TCampo& c, const QString& t) { DefineQuantidade(c, t); };
    quantidade.aoValidar = [form](TCampo& c) {
        // Only negatives are refused; zero passes.
        if (c.comoNumero() < 0) {
            MostraMensagem(form, MsgValorNegativo);
            Aborta();
        }
    };
    TCampo& custo = quota[QStringLiteral("VR_PONDER")];
    custo.aoObterTexto = [](const TCampo& c) { return TextoValor4(c); };
    // The unit cost is set with DefineValor, not the non-negative setter the money fields use, and
    // is shown by TextoValor4; VR_CUSTO only gets a display.
    custo.aoDefinirTexto = [form](TCampo& c, const QString& t) { DefineValor(c, t, form); };
    quota[QStringLiteral("VR_CUSTO")].aoObterTexto = [](const TCampo& c) { return TextoValor(c); };
    // A row without its kind is dropped, or kept for the user to finish.
    quota.antesDeGravar = [&e](TTabela& t) {
        if (!t.campo(QStringLiteral("CD_ESPECIE")).vazio())
            return;
        // The state drops or keeps the row; either way the write is aborted.
        e.DescartaLinhaSemEspecie();
        Aborta();
    };
    quota.depoisDeGravar = [&e](TTabela&) { e.RecalculaCusto(); };
    quota.depoisDeExcluir = [&e](TTabela&) { e.RecalculaCusto(); };
}

}  // namespace

void LigaEventosParticipacao(EstadoItemParticipacao& estado, QObject* form, const AcaoFoco& focaProximo)
{
    LigaEventosComuns(estado, form, focaProximo, {"VR_ALIEN", "VR_IMPOSTO", "VR_IMP_RENDA_FONTE"});
    TTabela& parti = estado.TabelaItem();
    TCampo& cnpj = parti[QStringLiteral("NR_SOC")];
    cnpj.aoValidar = [focaProximo](TCampo& c) { ValidaCnpjCpfFonte(c, focaProximo); };
    LigaCpfCnpj(cnpj);
    LigaUf(estado, form);
    // A new kind takes the cost rows and the months typed with it.
    TCampo& especie = parti[QStringLiteral("IN_ESPECIE")];
    especie.aoValidar = [&estado](TCampo&) {
        // The question is asked only when data of the old kind exists; a "Não" aborts and keeps
        // the old kind, otherwise the change goes through and EspecieMudou runs.
        if (estado.TemDadosDaEspecie() &&
            !PerguntaSimNao(QStringLiteral("Ao mudar a espécie de participação societária, o custo de aquisição "
                                           "e os valores mensais já informados serão apagados. Deseja mudar a "
                                           "espécie?")))
            Aborta();
    };
    especie.aoMudar = [&estado](TCampo&) { estado.EspecieMudou(); };
    parti[QStringLiteral("VR_IMP_RENDA_FONTE")].aoValidar = [form, &estado](TCampo& c) {
        const TResultadosItemParticipacao* r = estado.ResultadoParticipacao();
        // Without a result object nothing is checked; above the tax due only a message is shown,
        // and the value is kept.
        if (r && c.comoNumero() > r->ObtemImpostoDevido())
            MostraMensagem(form, MsgFonteMaiorQueDevido);
    };
    LigaCustos(estado, form);
}
