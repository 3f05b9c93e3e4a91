/*
 * Judges an item's completeness on plain field-to-value maps instead of live tables, so the rules
 * apply equally to an editor's rows and to rows read when a taxpayer is opened. LinhaAtual turns a
 * table's current row into such a map. ItemInacabado combines the completeness rules with the page
 * flags that closing writes.
 */
#include "editors/CompletudeItem.h"

#include "store/Campo.h"
#include "store/Tabela.h"

#include <QDate>

namespace {

const QString kImovel = QStringLiteral("1");
const QString kMovel = QStringLiteral("2");
const QString kParticipacao = QStringLiteral("3");

// A date counts only when it is a valid date; any other value counts when its trimmed text is not
// empty, so "   " is not filled. A missing key or a null value is not filled.
bool Preenchido(const QVariantMap& linha, const QString& campo)
{
    const QVariant v = linha.value(campo);
    if (!v.isValid() || v.isNull())
        return false;
    return v.typeId() == QMetaType::QDate ? v.toDate().isValid() : !v.toString().trimmed().isEmpty();
}

bool TodosPreenchidos(const QVariantMap& linha, std::initializer_list<const char*> campos)
{
    for (const char* campo : campos)
        if (!Preenchido(linha, QString::fromLatin1(campo)))
            return false;
    return true;
}

bool BemCompleto(const QString& natureza, const RegistrosItem& r)
{
    if (!r.apuracao || !TodosPreenchidos(r.item, {"TX_BEM", "NM_ADQUIR", "IN_PRAZO"}) ||
        !TodosPreenchidos(*r.apuracao, {"DT_AQUIS", "DT_ALIEN"}))
        return false;
    // The works question is asked of a 2010 sale only.
    const bool venda2010 = r.apuracao->value(QStringLiteral("DT_ALIEN")).toDate().year() == 2010;
    // Movable goods, and real estate sold before 2010, skip the IN_REFORMA question.
    return natureza != kImovel || !venda2010 || Preenchido(r.item, QStringLiteral("IN_REFORMA"));
}

bool ParticipacaoCompleta(const QVariantMap& parti)
{
    if (!TodosPreenchidos(parti, {"NM_SOC", "NM_ADQUIR", "DT_ALIEN", "IN_PRAZO"}))
        return false;
    // A company abroad has no CNPJ.
    return Preenchido(parti, QStringLiteral("NR_SOC")) ||
        parti.value(QStringLiteral("SG_UF")).toString() == QLatin1String("EX");
}

}  // namespace

bool ItemCompleto(const QString& natureza, const RegistrosItem& registros)
{
    if (natureza == kImovel || natureza == kMovel)
        return BemCompleto(natureza, registros);
    if (natureza == kParticipacao)
        return ParticipacaoCompleta(registros.item);
    // An unknown nature is never complete and has no flag fields, so ItemInacabado reports an item
    // of that nature as half-made.
    return false;
}

QStringList CamposFichasDaNatureza(const QString& natureza)
{
    if (natureza == kImovel)
        return {"IN_FICHAIDENT", "IN_FICHAAPURACAO", "IN_FICHAREDUCAO", "IN_FICHAPRAZO", "IN_FICHACALCULO"};
    if (natureza == kMovel)
        return {"IN_FICHAIDENT", "IN_FICHAAPURACAO", "IN_FICHAPRAZO", "IN_FICHACALCULO"};
    if (natureza == kParticipacao)
        return {"IN_FICHAIDENT", "IN_FICHACUSTO", "IN_FICHAAPURACAO", "IN_FICHAPRAZO", "IN_FICHACALCULO"};
    return {};
}

bool ItemJaFechado(const QString& natureza, const QVariantMap& item)
{
    for (const QString& campo : CamposFichasDaNatureza(natureza))
        if (Preenchido(item, campo))
            return true;
    return false;
}

bool ItemInacabado(const QString& natureza, const RegistrosItem& registros)
{
    return !ItemCompleto(natureza, registros) && !ItemJaFechado(natureza, registros.item);
}

QVariantMap LinhaAtual(TTabela& tabela)
{
    QVariantMap linha;
    // A closed or empty table gives an empty map, which the rules treat as nothing filled.
    if (!tabela.aberta() || tabela.vazia())
        return linha;
    for (const TCampo* c : tabela.campos())
        linha.insert(c->nome(), c->valor());
    return linha;
}
