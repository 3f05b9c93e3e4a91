/*
 * Installs the real-estate item's events on its item row (imove) and its apuração row itself
 * rather than through LigaEventosComuns: first how typed text is stored, shown and checked, then
 * the reactions to changed answers and amounts, then the row events. Dates, sale value and cost
 * recompute the engine's figures as soon as they are typed. The lambdas keep references to the
 * state and its tables, so the state must outlive them.
 */
#include "editors/EventosImovel.h"

#include "editors/AlteracoesItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EventosDesdobramento.h"
#include "engine/TResultadosItemImovel.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "store/Campo.h"
#include "store/CamposEntrada.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"

namespace {

const QString kSim = QStringLiteral("S");

// Puts the table in edit first, so the indicator can be written from any change event.
void DefineIndicador(TTabela& tabela, const char* campo, bool sim)
{
    tabela.edita();
    tabela.campo(QString::fromLatin1(campo)).defineTexto(sim ? kSim : QStringLiteral("N"));
}

void LigaEntradas(EstadoItemImovel& e, QObject* form, const AcaoFoco& foca)
{
    TTabela& imove = e.TabelaItem();
    TTabela& apura = e.Tabela(QStringLiteral("TbGc_apura"));
    imove[QStringLiteral("NM_ADQUIR")].aoValidar = [form](TCampo& c) { ValidaNomeAdquirente(c, form); };
    TCampo& documento = imove[QStringLiteral("NR_ADQUIR")];
    // The taxpayer's CPF is read when the check runs, not when it is installed.
    documento.aoValidar = [form, &e](TCampo& c) { ValidaDocumentoAdquirente(c, e.ObtemCpf(), form); };
    documento.aoObterTexto = [](const TCampo& c) { return TextoCpfCnpj(c); };
    documento.aoDefinirTexto = [](TCampo& c, const QString& t) { RemovePontuacao(c, t); };
    imove[QStringLiteral("NR_CEP")].aoValidar = [form](TCampo& c) { ValidaCep(c, form); };
    imove[QStringLiteral("NR_CEP")].aoDefinirTexto = [](TCampo& c, const QString& t) { RemovePontuacao(c, t); };
    imove[QStringLiteral("SG_UF")].aoValidar = [form, &e](TCampo& c) {
        ValidaUf(c, e.Tabela(QStringLiteral("TbTabuf")), form);
    };
    // The dates, the sale value and the cost are what the gain is computed
    // from: once one of them is entered every figure is computed again.
    for (const char* nome : {"DT_AQUIS", "DT_ALIEN"}) {
        TCampo& data = apura[QString::fromLatin1(nome)];
        data.aoDefinirTexto = [form, &e](TCampo& c, const QString& t) {
            AjustaData(c, t, form);
            e.Recalcula();
        };
        // These dates are checked with nature "1", where the other kinds pass the state's own
        // nature.
        data.aoValidar = [form, foca](TCampo& c) { ValidaDataOperacao(c, QStringLiteral("1"), form, foca); };
    }
    for (const char* nome : {"VR_ALIEN", "VR_PAGO", "VR_IMPOSTO", "VR_APLICA"}) {
        TCampo& valor = apura[QString::fromLatin1(nome)];
        valor.aoObterTexto = [](const TCampo& c) { return TextoValor(c); };
        valor.aoDefinirTexto = [form](TCampo& c, const QString& t) { DefineValorPositivo(c, t, form); };
    }
    // Runs after the loop above and replaces its setter for these two fields with one that also
    // recalculates; reversing the two loops would lose the recalculation.
    for (const char* nome : {"VR_ALIEN", "VR_PAGO"})
        apura[QString::fromLatin1(nome)].aoDefinirTexto = [form, &e](TCampo& c, const QString& t) {
            DefineValorPositivo(c, t, form);
            e.Recalcula();
        };
    apura[QStringLiteral("VR_APLICA")].aoValidar = [form, &e](TCampo& c) {
        ValidaValorAplicado(c, e.ResultadoImovel()->ObtemValorAlienacao(), form);
    };
}

void LigaRespostas(EstadoItemImovel& e, const AcaoFoco& foca)
{
    TTabela& imove = e.TabelaItem();
    TTabela& apura = e.Tabela(QStringLiteral("TbGc_apura"));
    imove[QStringLiteral("TX_OPER")].aoMudar = [&e](TCampo&) { e.AjustaRotuloValor(); };
    // The value compared is the sale value, plus the cost in an exchange: sale 30000 with cost
    // 10000 gives 40000 and IN_BAIXO "S" in an exchange, but 30000 and "N" otherwise.
    apura[QStringLiteral("VR_ALIEN")].aoMudar = [&e, &imove](TCampo& c) {
        const double comparado =
            c.comoNumero() + (e.Permuta() ? c.tabela().campo(QStringLiteral("VR_PAGO")).comoNumero() : 0);
        DefineIndicador(imove, "IN_BAIXO", comparado > 35000.00);
    };
    // Only in an exchange, and against 20000.00: cost 15000 with sale 10000 gives 25000 and "S".
    apura[QStringLiteral("VR_PAGO")].aoMudar = [&e, &imove](TCampo& c) {
        if (!e.Permuta())
            return;
        const double comparado = c.comoNumero() + c.tabela().campo(QStringLiteral("VR_ALIEN")).comoNumero();
        DefineIndicador(imove, "IN_BAIXO", comparado > 20000.00);
    };
    // A "S" in either answer forces IN_OUTRALI to "S"; a "N" leaves it as it was.
    for (const char* nome : {"IN_BAIXO", "IN_OUTRIMO"})
        imove[QString::fromLatin1(nome)].aoMudar = [](TCampo& c) {
            if (c.comoTexto() == kSim)
                c.tabela().campo(QStringLiteral("IN_OUTRALI")).defineTexto(kSim);
        };
    imove[QStringLiteral("IN_PRAZO")].aoMudar = [&e](TCampo& c) {
        // IN_MP252 is cleared before AlteraVendaPrazo reacts to the new answer.
        c.tabela().campo(QStringLiteral("IN_MP252")).limpa();
        AlteraVendaPrazo(c, e);
    };
    // Any change of the answer deletes this item's rows of both breakdowns and clears VR_PAGO,
    // which the monthly breakdown had filled.
    imove[QStringLiteral("IN_REFORMA")].aoMudar = [&e, &apura](TCampo&) {
        ExcluiLinhasItem(e.Tabela(QStringLiteral("TbGc_reforma")), e.ObtemCpf(), QStringLiteral(" "), e.ObtemNrItem());
        ExcluiLinhasItem(e.Tabela(QStringLiteral("TbGc_reduc")), e.ObtemCpf(), QStringLiteral(" "), e.ObtemNrItem());
        apura.edita();
        apura.campo(QStringLiteral("VR_PAGO")).limpa();
    };
    imove[QStringLiteral("IN_MP252")].aoMudar = [&e](TCampo&) { e.AplicacaoMudou(); };
    apura[QStringLiteral("DT_AQUIS")].aoMudar = [foca](TCampo& c) { AlteraDataAquisicao(c, foca); };
    apura[QStringLiteral("DT_ALIEN")].aoMudar = [&e, &imove, foca](TCampo& c) {
        AlteraDataAlienacao(c, e, foca);
        // The item row is put in edit first, so either branch can clear its field.
        imove.edita();
        // In 2010 the works group is enabled and IN_MP252 cleared; in any other year the works
        // answer is cleared before the group is disabled.
        if (c.comoData().year() == 2010) {
            e.DefineGrupoReformaHabilitado(true);
            imove.campo(QStringLiteral("IN_MP252")).limpa();
        } else {
            imove.campo(QStringLiteral("IN_REFORMA")).limpa();
            e.DefineGrupoReformaHabilitado(false);
        }
    };
    apura[QStringLiteral("VR_IMPOSTO")].aoMudar = [&e](TCampo&) {
        // The engine re-reads the tax paid before the figures are shown.
        e.ResultadoImovel()->LeImpostoPago();
        e.MostraResultados();
    };
    apura[QStringLiteral("VR_APLICA")].aoMudar = [&e](TCampo&) {
        TResultadosItemImovel& r = *e.ResultadoImovel();
        // The applied value is re-read before the tax after reinvestment is computed, and the page
        // is prepared from that tax.
        r.LeValorAplicado();
        r.CalculaImpostoAposAplicacao();
        e.PreparaPaginaCalculo();
    };
}

}  // namespace

void ValidaValorAplicado(TCampo& campo, double valorAlienacao, QObject* form)
{
    // Equal to the sale value passes: with a sale of 100000, 100000.00 is kept and 100000.01 is
    // refused with the message and an abort.
    if (campo.comoNumero() > valorAlienacao) {
        MostraMensagem(form, MsgAplicacaoMaiorQueAlienacao);
        Aborta();
    }
}

void LigaEventosImovel(EstadoItemImovel& estado, QObject* form, const AcaoFoco& focaProximo)
{
    LigaEntradas(estado, form, focaProximo);
    LigaRespostas(estado, focaProximo);
    TTabela& imove = estado.TabelaItem();
    imove.depoisDeGravar = [&estado](TTabela&) {
        // The four checks run only when the result object exists.
        if (TResultadosItemImovel* r = estado.ResultadoImovel()) {
            r->VerificaIsencao();
            r->VerificaUnicoImovel();
            r->VerificaPrazo();
            r->VerificaReducaoSemDesdobramento();
        }
    };
    estado.Tabela(QStringLiteral("TbGc_apura")).depoisDeGravar = [&estado](TTabela&) { estado.ApuracaoGravada(); };
}
