/*
 * Fills the kind hooks for share participations. It checks the company's municipality and CNPJ on
 * the item row, and requires GC_QUOTA rows for an alienation dated in 2010. The alienation date
 * comes from the item row itself rather than from GC_APURA.
 */
#include "verify/TChecagemParticipacao.h"

#include "shell/ValidacaoDocumentos.h"
#include "store/Tabela.h"
#include "verify/TTabelasVerificacao.h"

QDate TChecagemParticipacao::DataAlienacao() { return CampoData(QStringLiteral("DT_ALIEN")); }

void TChecagemParticipacao::VerificaDescricao()
{
    if (SemPalavras(Campo(QStringLiteral("NM_CIDADE"))))
        Erro(QStringLiteral("E - Falta nome do município"), ComplementoI());
    // A company abroad, with state EX, is not checked for CNPJ.
    if (!ValidaCnpj(Campo(QStringLiteral("NR_SOC"))) && Campo(QStringLiteral("SG_UF")) != u"EX")
        Erro(QStringLiteral("E - CNPJ da sociedade inválido"), ComplementoI());
}

void TChecagemParticipacao::VerificaApuracao()
{
    tabelas_.FiltraItem(tabelas_.quota(), NrItem());
    // Filtered before the test so only this item's quota rows count. They are required only when
    // the alienation falls in 2010.
    if (tabelas_.quota().vazia() && AlienacaoDe2010(DataAlienacao()))
        Erro(QStringLiteral("E - Não informados os dados da ficha Custo de Aquisição."), ComplementoI());
}
