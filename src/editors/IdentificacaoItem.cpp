// Leaving the identification page of a loaded item: its kind's required
// fields, checked in their order.
#include "editors/CampoExigido.h"
#include "editors/EstadoItem.h"
#include "engine/LeituraCampos.h"
#include "store/Campo.h"
#include "store/Tabela.h"

namespace {

// A field counts as filled only when it holds a value whose text is not blank after trimming, so a
// value of spaces alone fails.
bool Preenchido(const TCampo& campo) { return !campo.vazio() && !campo.comoTexto().trimmed().isEmpty(); }

}  // namespace

QList<CampoExigido> CamposExigidosDoBem(CodigoMensagem faltaValor)
{
    // Both dates report the same message, and only the sale value takes its code from the caller.
    // That entry is flagged soVenda2010 and is skipped unless the sale is dated in 2010.
    return {{.campo = QStringLiteral("NM_ADQUIR"), .codigo = MsgFaltaNomeAdquirente},
            {.campo = QStringLiteral("TX_BEM"), .codigo = MsgFaltaEspecificacaoBem},
            {.campo = QStringLiteral("TX_OPER"), .codigo = MsgFaltaDescricaoOperacao},
            {.campo = QStringLiteral("DT_AQUIS"), .codigo = MsgFaltaData},
            {.campo = QStringLiteral("DT_ALIEN"), .codigo = MsgFaltaData},
            {.campo = QStringLiteral("VR_ALIEN"), .codigo = faltaValor, .soVenda2010 = true},
            {.campo = QStringLiteral("IN_PRAZO"), .codigo = MsgFaltaRespostaPrazo}};
}

std::optional<CampoExigido> EstadoItem::FaltaNaIdentificacao() const
{
    TTabela& item = TabelaItem();
    TTabela& valores = TabelaValores();
    const QDate alienacao = LeData(valores, QStringLiteral("DT_ALIEN"));
    // An absent or invalid alienation date counts as not a 2010 sale.
    const bool venda2010 = alienacao.isValid() && alienacao.year() == 2010;
    for (const CampoExigido& exigido : CamposExigidos()) {
        if (exigido.soVenda2010 && !venda2010)
            continue;
        // The field is looked up on the item row first; if it is not there, the values row is
        // used.
        TTabela& tabela = item.procuraCampo(exigido.campo) ? item : valores;
        // An entry's own aceito test, when present, replaces the filled check; the first entry
        // that fails is returned.
        if (!(exigido.aceito ? exigido.aceito() : Preenchido(tabela.campo(exigido.campo))))
            return exigido;
    }
    return std::nullopt;
}
