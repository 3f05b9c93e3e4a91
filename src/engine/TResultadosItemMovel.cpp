/*
 * Computes one movable-goods item. Calcula clears the figures, narrows the goods table and
 * GC_APURA to the item and runs the base's common sale path. For a 2010 sale, LeCustos reads
 * VR_PAGO twice: as stored for the informed cost, and truncated to two decimals for the
 * acquisition cost.
 */
#include "engine/TResultadosItemMovel.h"

#include "engine/LeituraCampos.h"
#include "shell/Valores.h"
#include "store/Tabela.h"

TResultadosItemMovel::TResultadosItemMovel(QObject* dono, const QString& cpf)
    : TResultadosItem(dono, cpf, QStringLiteral("M"))
{
    TabelaBem = Tabela(QStringLiteral("TbGc_Bmove"), QStringLiteral("Gc_bmove.db"));
    TabelaValores = Tabela(QStringLiteral("TbGc_Apura"), QStringLiteral("Gc_apura.db"));
}

void TResultadosItemMovel::Calcula()
{
    Limpa();
    FiltraItem(*TabelaBem);
    FiltraItem(*TabelaValores);
    CalculaVendaComum();
}

void TResultadosItemMovel::LeCustos()
{
    LeCustoInformado();
    LeCustoAquisicao();
}

void TResultadosItemMovel::Limpa()
{
    TResultadosItem::Limpa();
    CustoInformado = 0;
}

void TResultadosItemMovel::LeCustoInformado() { CustoInformado = LeNumero(*TabelaValores, QStringLiteral("VR_PAGO")); }

void TResultadosItemMovel::LeCustoAquisicao()
{
    CustoAquisicao = TruncaDuasCasas(LeNumero(*TabelaValores, QStringLiteral("VR_PAGO")));
}
