/*
 * Computes one share-participation item. Its alienation fields sit in its GC_PARTI row, so that
 * row serves as both TabelaBem and TabelaValores. Calcula filters that row and the quota table to
 * the item and sets the rate before the common sale path runs. It then reads the withheld and
 * post-compensation taxes.
 */
#include "engine/TResultadosItemParticipacao.h"

#include "engine/LeituraCampos.h"
#include "shell/Valores.h"
#include "store/Tabela.h"

namespace {

const QString kImpRendaFonte = QStringLiteral("VR_IMP_RENDA_FONTE");
const QString kImpDevAposComp = QStringLiteral("VR_IMP_DEV_APOS_COMP");

}  // namespace

TResultadosItemParticipacao::TResultadosItemParticipacao(QObject* dono, const QString& cpf)
    : TResultadosItem(dono, cpf, QStringLiteral("P"))
{
    TabelaBem = Tabela(QStringLiteral("TbGc_Parti"), QStringLiteral("Gc_parti.db"));
    TabelaValores = TabelaBem;
    TabelaQuota = Tabela(QStringLiteral("TbGc_Quota"), QStringLiteral("Gc_quota.db"));
}

void TResultadosItemParticipacao::Calcula()
{
    Limpa();
    FiltraItem(*TabelaBem);
    FiltraItem(*TabelaQuota);
    DefineAliquota();
    CalculaVendaComum();
    LeImpostoRetidoFonte();
    LeImpostoAposCompensacao();
}

void TResultadosItemParticipacao::LeCustos() { CalculaCustoAquisicao(); }

void TResultadosItemParticipacao::Limpa()
{
    TResultadosItem::Limpa();
    ImpostoRetidoFonte = 0;
    ImpostoAposCompensacao = 0;
}

// The rate is set afresh for every item from IN_ESPECIE: only "F" gives 20 %, and any other value,
// empty included, gives 15 %.
void TResultadosItemParticipacao::DefineAliquota() { Aliquota = ObtemEspecie() == QLatin1String("F") ? 0.20 : 0.15; }

void TResultadosItemParticipacao::CalculaCustoAquisicao()
{
    CustoAquisicao = 0;
    TTabela& t = *TabelaQuota;
    // Each row is truncated before it is added: 0.333 × 3 = 0.999 adds 0.99, and 2.5 × 1,000 adds
    // 2,500.
    for (t.primeiro(); !t.fim(); t.proximo())
        CustoAquisicao +=
            TruncaDuasCasas(LeNumero(t, QStringLiteral("VR_PONDER")) * LeNumero(t, QStringLiteral("QT_ALIEN")));
}

void TResultadosItemParticipacao::LeImpostoRetidoFonte()
{
    ImpostoRetidoFonte = ValorPrazoOuVista(kImpRendaFonte, *TabelaBem, kImpRendaFonte);
}

void TResultadosItemParticipacao::LeImpostoAposCompensacao()
{
    ImpostoAposCompensacao = ValorPrazoOuVista(kImpDevAposComp, *TabelaBem, kImpDevAposComp);
}

QString TResultadosItemParticipacao::ObtemEspecie() { return LeTexto(*TabelaBem, QStringLiteral("IN_ESPECIE")); }
