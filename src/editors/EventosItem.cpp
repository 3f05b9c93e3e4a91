/*
 * Builds the events shared by the kinds of item, each function installing one group on the tables
 * the state hands out. LigaEventosComuns combines them for movable goods and participations, while
 * AntesDe and DepoisDe let a kind add to a handler already installed without losing it. The
 * lambdas hold references to the state, so it must outlive the tables' events.
 */
#include "editors/EventosItem.h"

#include "editors/AlteracoesItem.h"
#include "editors/EstadoItem.h"
#include "engine/Isencoes.h"
#include "store/Campo.h"
#include "store/CamposEntrada.h"
#include "store/Tabela.h"

void LigaCpfCnpj(TCampo& campo)
{
    campo.aoObterTexto = [](const TCampo& c) { return TextoCpfCnpj(c); };
    campo.aoDefinirTexto = [](TCampo& c, const QString& t) { RemovePontuacao(c, t); };
}

void LigaAdquirente(EstadoItem& estado, QObject* form)
{
    TTabela& item = estado.TabelaItem();
    item[QStringLiteral("NM_ADQUIR")].aoValidar = [form](TCampo& c) { ValidaNomeAdquirente(c, form); };
    TCampo& documento = item[QStringLiteral("NR_ADQUIR")];
    // The taxpayer's CPF is read each time the check runs.
    documento.aoValidar = [form, &estado](TCampo& c) { ValidaDocumentoAdquirente(c, estado.ObtemCpf(), form); };
    LigaCpfCnpj(documento);
}

void LigaUf(EstadoItem& estado, QObject* form)
{
    estado.TabelaItem()[QStringLiteral("SG_UF")].aoValidar = [form, &estado](TCampo& c) {
        ValidaUf(c, estado.Tabela(QStringLiteral("TbTabuf")), form);
    };
}

void LigaDatas(EstadoItem& estado, QObject* form, const AcaoFoco& focaProximo)
{
    TTabela& valores = estado.TabelaValores();
    TCampo& alienacao = valores[QStringLiteral("DT_ALIEN")];
    // DT_ALIEN is required, but DT_AQUIS is only looked up and may be null, in which case it gets
    // no events.
    TCampo* aquisicao = valores.procuraCampo(QStringLiteral("DT_AQUIS"));
    for (TCampo* data : {&alienacao, aquisicao}) {
        if (!data)
            continue;
        data->aoDefinirTexto = [form](TCampo& c, const QString& t) { AjustaData(c, t, form); };
        data->aoValidar = [form, focaProximo, &estado](TCampo& c) {
            // The nature is read from the state each time the date is checked.
            ValidaDataOperacao(c, estado.Natureza(), form, focaProximo);
        };
    }
    if (aquisicao)
        aquisicao->aoMudar = [focaProximo](TCampo& c) { AlteraDataAquisicao(c, focaProximo); };
    alienacao.aoMudar = [&estado, focaProximo](TCampo& c) { AlteraDataAlienacao(c, estado, focaProximo); };
}

void LigaRespostaPrazo(EstadoItem& estado)
{
    estado.TabelaItem()[QStringLiteral("IN_PRAZO")].aoMudar = [&estado](TCampo& c) { AlteraVendaPrazo(c, estado); };
}

void LigaValores(TTabela& tabela, const QStringList& campos, QObject* form)
{
    // Each named field is looked up with operator[]; an empty list installs nothing.
    for (const QString& nome : campos) {
        TCampo& valor = tabela[nome];
        valor.aoObterTexto = [](const TCampo& c) { return TextoValor(c); };
        valor.aoDefinirTexto = [form](TCampo& c, const QString& t) { DefineValorPositivo(c, t, form); };
    }
}

void AntesDe(std::function<void(TCampo&)>& evento, std::function<void(TCampo&)> antes)
{
    // The old handler is moved into the capture before the assignment replaces it, so it survives
    // inside the new one; if antes does not return normally, the old handler is not reached.
    evento = [antes = std::move(antes), instalado = std::move(evento)](TCampo& c) {
        antes(c);
        if (instalado)
            instalado(c);
    };
}

void DepoisDe(std::function<void(TCampo&)>& evento, std::function<void(TCampo&)> depois)
{
    // An empty installed handler is skipped; if the installed one does not return normally, depois
    // is not reached.
    evento = [instalado = std::move(evento), depois = std::move(depois)](TCampo& c) {
        if (instalado)
            instalado(c);
        depois(c);
    };
}

void DepoisDe(std::function<void(TCampo&, const QString&)>& evento, std::function<void(TCampo&)> depois)
{
    evento = [instalado = std::move(evento), depois = std::move(depois)](TCampo& c, const QString& texto) {
        // With no setter installed the text is stored as typed, so depois always sees the new
        // text.
        if (instalado)
            instalado(c, texto);
        else
            c.defineTexto(texto);
        depois(c);
    };
}

void LigaEventosComuns(EstadoItem& estado, QObject* form, const AcaoFoco& focaProximo, const QStringList& camposValor)
{
    TTabela& item = estado.TabelaItem();
    TTabela& valores = estado.TabelaValores();
    LigaAdquirente(estado, form);
    LigaDatas(estado, form, focaProximo);
    LigaRespostaPrazo(estado);
    LigaValores(valores, camposValor, form);
    // The answer is presumed by the older limit for every kind, as the
    // program always did; the exemption questions settle it on leaving the
    // identification page.
    valores[QStringLiteral("VR_ALIEN")].aoMudar = [&item](TCampo& c) {
        PresumeValorBaixo(item, c.comoNumero(), kLimitePequenoValorAte2005);
    };
    // The figures follow what was written.
    const auto recalcula = [&estado](TTabela&) { estado.Recalcula(); };
    // When the values table is the item table, the next line replaces this handler with the same
    // one, so the figures are computed once per write.
    item.depoisDeGravar = recalcula;
    valores.depoisDeGravar = recalcula;
}
