/*
 * Types a whole sample item into its editor through a Digitacao, page by page, as a user fills it.
 * DigitaItem sends tipo 0 to DigitaImovel, 1 to DigitaMovel and any other value to
 * DigitaParticipacao. Each route fills the first page's fields, lists and questions, then changes
 * tabs in a fixed order and types what each later page takes. Every route ends on the tax page,
 * handled by DigitaImposto. A route stops when a tab change fails; other failures are only
 * collected.
 */
#include "DigitacaoItens.h"

#include "Digitacao.h"
#include "ItensCaso.h"
#include "ProcuraControles.h"

#include "editors/janelas/TGCGrid.h"

#include <QDate>

namespace {

// Month grid column titles as shown on screen, matched by ColunaDoTitulo.
const QString kValorRecebido = QStringLiteral("Valor recebido");
const QString kPercentual = QStringLiteral("Ganho de Capital (%)");
const QString kImpostoPago = QStringLiteral("Imposto pago");

// The inputs typed as they are stored, when the item has them.
void DigitaCampos(Digitacao& d, const ItemCaso& item, const QStringList& campos)
{
    // Only fields the item has filled are typed. An empty one keeps whatever the input holds.
    for (const QString& campo : campos)
        if (item.preenchido(campo))
            d.digita(campo, ValorDigitado(item.valor(campo)));
}

void DigitaDatas(Digitacao& d, const ItemCaso& item, const QStringList& campos)
{
    // Dates are always typed, converted by DataDigitada.
    for (const QString& campo : campos)
        d.digita(campo, DataDigitada(item.texto(campo)));
}

bool Vendido2010(const ItemCaso& item)
{
    // An unparsable DT_ALIEN gives an invalid QDate, whose year is 0, so it counts as not sold in
    // 2010.
    return QDate::fromString(item.texto("DT_ALIEN"), QStringLiteral("dd/MM/yyyy")).year() == 2010;
}

// The tax page: the months of an instalment sale (an earlier year's sale
// with its gain percentage, typed once, in the first month received), or
// the amounts of a cash sale.
void DigitaImposto(Digitacao& d, QWidget* editor, const ItemCaso& item, const QStringList& camposVista)
{
    // Without a month grid, the cash-sale fields are typed. If the item has receipts, their
    // absence is recorded as a failure.
    if (!GradeMesesVisivel(editor)) {
        if (item.temRecebimentos())
            d.falha(QStringLiteral("recebimentos sem a grade dos meses"));
        DigitaCampos(d, item, camposVista);
        return;
    }
    bool percentual = !Vendido2010(item);
    for (const QVariantMap& r : item.recebimentos) {
        const int mes = r.value("NR_MES").toInt();
        if (!r.value("VR_RECEB").isNull())
            d.digitaMes(mes, kValorRecebido, ValorDigitado(r.value("VR_RECEB")));
        if (percentual && !r.value("PC_DIFER").isNull())
            d.digitaMes(mes, kPercentual, ValorDigitado(r.value("PC_DIFER")));
        // Cleared after the first receipt even when that row had no PC_DIFER, so a later row's
        // percentage is never typed.
        percentual = false;
        if (!r.value("VR_IMPPAGO").isNull())
            d.digitaMes(mes, kImpostoPago, ValorDigitado(r.value("VR_IMPPAGO")));
    }
}

void DigitaImovel(Digitacao& d, QWidget* editor, const ItemCaso& item, bool peloMenu)
{
    DigitaCampos(d, item,
                 {"NM_ADQUIR", "NR_ADQUIR", "TX_BEM", "NM_LOGRA", "NR_NUMERO", "NM_COMPLEM", "NM_BAIRRO", "NM_MUNICIP",
                  "NR_CEP"});
    // The state and operation are chosen from their drop-down lists, not typed.
    d.escolhe("SG_UF", item.texto("SG_UF"));
    d.escolhe("TX_OPER", item.texto("TX_OPER"));
    DigitaDatas(d, item, {"DT_AQUIS", "DT_ALIEN"});
    DigitaCampos(d, item, {"VR_ALIEN"});
    d.responde("IN_PRAZO", item.texto("IN_PRAZO"));
    // The improvement question is answered only for a sale dated 2010.
    if (Vendido2010(item))
        d.responde("IN_REFORMA", item.texto("IN_REFORMA"));
    // Leaving the page asks the exemptions and takes the monthly breakdown.
    if (!d.mudaAba(QStringLiteral("Apuração"), peloMenu))
        return;
    // With the monthly breakdown its total is the cost.
    if (item.reformas.isEmpty())
        DigitaCampos(d, item, {"VR_PAGO"});
    // Leaving the computation asks an exchange's exemptions and the
    // reductions, with the yearly breakdown.
    if (!d.mudaAba(QStringLiteral("Redução"), peloMenu) || !d.mudaAba(QStringLiteral("Cálculo do Imposto"), peloMenu))
        return;
    // On the tax page, the cash-sale fields include the reinvested amount.
    DigitaImposto(d, editor, item, {"VR_APLICA", "VR_IMPOSTO"});
}

void DigitaMovel(Digitacao& d, QWidget* editor, const ItemCaso& item, bool peloMenu)
{
    DigitaCampos(d, item, {"NM_ADQUIR", "NR_ADQUIR", "TX_BEM"});
    d.escolhe("TX_OPER", item.texto("TX_OPER"));
    DigitaDatas(d, item, {"DT_AQUIS", "DT_ALIEN"});
    DigitaCampos(d, item, {"VR_ALIEN"});
    d.responde("IN_PRAZO", item.texto("IN_PRAZO"));
    // An earlier year's sale has no computation page.
    if (Vendido2010(item)) {
        // Only a 2010 sale goes through the computation page, where the cost is typed.
        if (!d.mudaAba(QStringLiteral("Apuração"), peloMenu))
            return;
        DigitaCampos(d, item, {"VR_PAGO"});
    }
    if (!d.mudaAba(QStringLiteral("Cálculo do Imposto"), peloMenu))
        return;
    // The cash-sale fields here are just the tax amount.
    DigitaImposto(d, editor, item, {"VR_IMPOSTO"});
}

void DigitaParticipacao(Digitacao& d, QWidget* editor, const ItemCaso& item, bool peloMenu)
{
    DigitaCampos(d, item, {"NM_ADQUIR", "NR_ADQUIR", "NM_SOC", "NR_SOC", "NM_CIDADE"});
    d.escolhe("SG_UF", item.texto("SG_UF"));
    DigitaDatas(d, item, {"DT_ALIEN"});
    DigitaCampos(d, item, {"VR_ALIEN"});
    d.responde("IN_PRAZO", item.texto("IN_PRAZO"));
    // Also answers the IN_ESPECIE question, whose buttons stand for "A", "F", "Q".
    d.responde("IN_ESPECIE", item.texto("IN_ESPECIE"));
    if (!d.mudaAba(QStringLiteral("Custo de Aquisição"), peloMenu))
        return;
    // A missing grid is passed as null with no rows, and digitaLinhas records it as missing.
    TGCGrid* custos = GradeDaTabela<TGCGrid>(editor, QStringLiteral("GC_QUOTA"));
    d.digitaLinhas(custos, custos ? CelulasDasLinhas(custos, item.custos) : QList<QStringList>());
    if (!d.mudaAba(QStringLiteral("Apuração"), peloMenu) || !d.mudaAba(QStringLiteral("Cálculo do Imposto"), peloMenu))
        return;
    // Cash-sale fields here include the tax withheld at source.
    DigitaImposto(d, editor, item, {"VR_IMP_RENDA_FONTE", "VR_IMPOSTO"});
}

}  // namespace

void DigitaItem(Digitacao& digitacao, const ItemCaso& item, bool peloMenu)
{
    QWidget* editor = digitacao.Janela();
    // Picks the route by `tipo`.
    switch (item.tipo) {
    case 0: DigitaImovel(digitacao, editor, item, peloMenu); break;
    case 1: DigitaMovel(digitacao, editor, item, peloMenu); break;
    default: DigitaParticipacao(digitacao, editor, item, peloMenu); break;
    }
}
