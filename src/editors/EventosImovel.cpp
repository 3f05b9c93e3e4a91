#include "editors/EventosImovel.h"

#include "editors/AlteracoesItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EventosDesdobramento.h"
#include "editors/EventosItem.h"
#include "engine/Isencoes.h"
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

void LigaEntradas(EstadoItemImovel& e, QObject* form, const AcaoFoco& foca)
{
    TTabela& imove = e.TabelaItem();
    TTabela& apura = e.Tabela(QStringLiteral("TbGc_apura"));
    LigaAdquirente(e, form);
    imove[QStringLiteral("NR_CEP")].aoValidar = [form](TCampo& c) { ValidaCep(c, form); };
    imove[QStringLiteral("NR_CEP")].aoDefinirTexto = [](TCampo& c, const QString& t) { RemovePontuacao(c, t); };
    LigaUf(e, form);
    LigaDatas(e, form, foca);
    LigaValores(apura, {"VR_ALIEN", "VR_PAGO", "VR_IMPOSTO", "VR_APLICA"}, form);
    // The dates, the sale value and the cost are what the gain is computed
    // from: once one of them is entered every figure is computed again.
    for (const char* nome : {"DT_AQUIS", "DT_ALIEN", "VR_ALIEN", "VR_PAGO"})
        DepoisDe(apura[QString::fromLatin1(nome)].aoDefinirTexto, [&e](TCampo&) { e.Recalcula(); });
    apura[QStringLiteral("VR_APLICA")].aoValidar = [form, &e](TCampo& c) {
        ValidaValorAplicado(c, e.ResultadoImovel()->ObtemValorAlienacao(), form);
    };
}

void LigaRespostas(EstadoItemImovel& e)
{
    TTabela& imove = e.TabelaItem();
    TTabela& apura = e.Tabela(QStringLiteral("TbGc_apura"));
    imove[QStringLiteral("TX_OPER")].aoMudar = [&e](TCampo&) { e.AjustaRotuloValor(); };
    // The small-value answer is presumed from the sale value, for an
    // exchange from the torna plus the cost; the cost typed for an exchange
    // presumes it by the limit of sales up to 15/06/2005, as this editor
    // always has. The exemption questions settle the answer.
    apura[QStringLiteral("VR_ALIEN")].aoMudar = [&e, &imove](TCampo& c) {
        const double comparado =
            c.comoNumero() + (e.Permuta() ? c.tabela().campo(QStringLiteral("VR_PAGO")).comoNumero() : 0);
        PresumeValorBaixo(imove, comparado, kLimitePequenoValor);
    };
    apura[QStringLiteral("VR_PAGO")].aoMudar = [&e, &imove](TCampo& c) {
        if (!e.Permuta())
            return;
        const double comparado = c.comoNumero() + c.tabela().campo(QStringLiteral("VR_ALIEN")).comoNumero();
        PresumeValorBaixo(imove, comparado, kLimitePequenoValorAte2005);
    };
    for (const char* nome : {"IN_BAIXO", "IN_OUTRIMO"})
        imove[QString::fromLatin1(nome)].aoMudar = [](TCampo& c) {
            if (c.comoTexto() == kSim)
                c.tabela().campo(QStringLiteral("IN_OUTRALI")).defineTexto(kSim);
        };
    // A new instalment answer asks the reinvestment question again.
    LigaRespostaPrazo(e);
    AntesDe(imove[QStringLiteral("IN_PRAZO")].aoMudar,
            [](TCampo& c) { c.tabela().campo(QStringLiteral("IN_MP252")).limpa(); });
    imove[QStringLiteral("IN_REFORMA")].aoMudar = [&e, &apura](TCampo&) {
        ExcluiLinhasItem(e.Tabela(QStringLiteral("TbGc_reforma")), e.ObtemCpf(), QStringLiteral(" "), e.ObtemNrItem());
        ExcluiLinhasItem(e.Tabela(QStringLiteral("TbGc_reduc")), e.ObtemCpf(), QStringLiteral(" "), e.ObtemNrItem());
        apura.edita();
        apura.campo(QStringLiteral("VR_PAGO")).limpa();
    };
    imove[QStringLiteral("IN_MP252")].aoMudar = [&e](TCampo&) { e.AplicacaoMudou(); };
    // A click on the answer already given changes nothing.
    for (const char* nome : {"IN_PRAZO", "IN_REFORMA"})
        imove[QString::fromLatin1(nome)].aoDefinirTexto = [](TCampo& c, const QString& t) {
            if (c.comoTexto() != t)
                c.defineTexto(t);
        };
    // The works question is for a sale of 2010; the reinvestment answer is
    // asked again for one.
    DepoisDe(apura[QStringLiteral("DT_ALIEN")].aoMudar, [&e, &imove](TCampo& c) {
        imove.edita();
        if (c.comoData().year() == 2010) {
            e.DefineGrupoReformaHabilitado(true);
            imove.campo(QStringLiteral("IN_MP252")).limpa();
        } else {
            imove.campo(QStringLiteral("IN_REFORMA")).limpa();
            e.DefineGrupoReformaHabilitado(false);
        }
    });
    apura[QStringLiteral("VR_IMPOSTO")].aoMudar = [&e](TCampo&) {
        e.ResultadoImovel()->LeImpostoPago();
        e.MostraResultados();
    };
    apura[QStringLiteral("VR_APLICA")].aoMudar = [&e](TCampo&) {
        TResultadosItemImovel& r = *e.ResultadoImovel();
        r.LeValorAplicado();
        r.CalculaImpostoAposAplicacao();
        e.PreparaPaginaCalculo();
    };
}

// The percentages and amounts of the two cost breakdowns as the computation
// and reduction pages show them.
void LigaExibicaoDesdobramentos(EstadoItemImovel& e)
{
    TTabela& reduc = e.Tabela(QStringLiteral("TbGc_reduc"));
    reduc[QStringLiteral("PC_REDUC")].aoObterTexto = [](const TCampo& c) {
        return FormataValor(c.comoNumero(), 0) + u'%';
    };
    reduc[QStringLiteral("PC_COEF")].aoObterTexto = [](const TCampo& c) { return FormataValor(c.comoNumero()) + u'%'; };
    TTabela& reforma = e.Tabela(QStringLiteral("TbGc_reforma"));
    for (const char* nome : {"PC_PARC", "PC_RED60", "PC_RED35"})
        reforma[QString::fromLatin1(nome)].aoObterTexto = [](const TCampo& c) {
            return FormataValor(c.comoNumero()) + u'%';
        };
    for (TTabela* t : {&reduc, &reforma})
        for (const char* nome : {"VR_PARCELA", "VR_PASRED", "VR_REDUC"})
            if (TCampo* c = t->procuraCampo(QString::fromLatin1(nome)))
                c->aoObterTexto = [](const TCampo& campo) { return TextoValor(campo); };
}

}  // namespace

void ValidaValorAplicado(TCampo& campo, double valorAlienacao, QObject* form)
{
    if (campo.comoNumero() > valorAlienacao) {
        MostraMensagem(form, MsgAplicacaoMaiorQueAlienacao);
        Aborta();
    }
}

void LigaEventosImovel(EstadoItemImovel& estado, QObject* form, const AcaoFoco& focaProximo)
{
    LigaEntradas(estado, form, focaProximo);
    LigaRespostas(estado);
    LigaExibicaoDesdobramentos(estado);
    estado.TabelaItem().depoisDeGravar = [&estado](TTabela&) {
        if (TResultadosItemImovel* r = estado.ResultadoImovel()) {
            r->VerificaIsencao();
            r->VerificaUnicoImovel();
            r->VerificaPrazo();
            r->VerificaReducaoSemDesdobramento();
        }
    };
    estado.Tabela(QStringLiteral("TbGc_apura")).depoisDeGravar = [&estado](TTabela&) { estado.ApuracaoGravada(); };
}
