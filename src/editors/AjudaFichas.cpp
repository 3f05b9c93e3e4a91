/*
 * Picks the help code for an editor page from the item kind and the page number. Movable goods and
 * participations read fixed per-page tables, and any page outside a table gets SemAjuda. Real
 * estate chooses from the item's rows: page 1 follows the alienation year in GC_APURA and
 * IN_REFORMA, and pages 3 and 4 follow IN_MP252.
 */
#include "editors/AjudaFichas.h"

#include "editors/EstadoItem.h"
#include "engine/LeituraCampos.h"

#include <iterator>

namespace {

// A 2009 sale with IN_REFORMA "S" still gets AjudaApuracaoGanho on page 1, because the works help
// needs a 2010 alienation as well. On pages 3 and 4, IN_MP252 "P" selects the partial reinvestment
// help and "S" the full reinvestment help; any other value gives the plain instalment or cash
// help.
CodigoAjuda ContextoImovel(EstadoItem& estado, int pagina)
{
    TTabela& imove = estado.TabelaItem();
    // IN_MP252 is read once because pages 3 and 4 both depend on it.
    const QString aplicacao = LeTexto(imove, QStringLiteral("IN_MP252"));
    switch (pagina) {
    case 0: return AjudaIdentificacaoImovel;
    case 1: {
        const bool ano2010 =
            LeData(estado.Tabela(QStringLiteral("TbGc_apura")), QStringLiteral("DT_ALIEN")).year() == 2010;
        return ano2010 && LeTexto(imove, QStringLiteral("IN_REFORMA")) == QLatin1String("S") ? AjudaApuracaoReforma
                                                                                             : AjudaApuracaoGanho;
    }
    case 2: return AjudaReducaoGanho;
    case 3:
        return aplicacao == QLatin1String("P") ? AjudaPrazoAplicacaoParcial
            : aplicacao == QLatin1String("S")  ? AjudaPrazoAplicacaoIntegral
                                               : AjudaPrazoImovel;
    case 4:
        return aplicacao == QLatin1String("P") ? AjudaVistaAplicacaoParcial
            : aplicacao == QLatin1String("S")  ? AjudaVistaAplicacaoIntegral
                                               : AjudaCalculoVista;
    default: return SemAjuda;
    }
}

}  // namespace

CodigoAjuda ContextoAjudaFicha(EstadoItem& estado, int pagina)
{
    static constexpr CodigoAjuda kMovel[] = {AjudaIdentificacaoMovel, AjudaApuracaoGanho, AjudaPrazoMovel,
                                             AjudaCalculoVista};
    static constexpr CodigoAjuda kParticipacao[] = {AjudaIdentificacaoParticipacao, AjudaCustoParticipacao,
                                                    AjudaApuracaoParticipacao, AjudaImpostoPrazo, AjudaImpostoVista};
    // The bounds check covers negative pages and pages past the end: page 4 of a movable item,
    // whose table has four entries, gives SemAjuda.
    const auto daLista = [pagina](const auto& lista) {
        return pagina >= 0 && pagina < int(std::size(lista)) ? lista[pagina] : SemAjuda;
    };
    switch (estado.Tipo()) {
    case 1: return ContextoImovel(estado, pagina);
    case 2: return daLista(kMovel);
    case 3: return daLista(kParticipacao);
    default: return SemAjuda;
    }
}
