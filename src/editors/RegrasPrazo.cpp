/*
 * Enforces the instalment-month rules. HabilitaMesesPrazo first enables every month row. For an
 * alienation in 2010 or later it disables and empties the months before the alienation month,
 * recomputes the grid if asked, and deletes the earlier stored receipts. PercentualDiferimento
 * expresses the gain net of deductions as a percentage of a base.
 */
#include "editors/RegrasPrazo.h"

#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "engine/LeituraCampos.h"
#include "shell/Valores.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

#include <optional>

void HabilitaMesesPrazo(int anoAlienacao, int mesAlienacao, TTabela& tabelaAlien, TControlaLinhas& linhas,
                        bool recalculaGrade)
{
    for (int l = GradePrazo::kPrimeiroMes; l <= GradePrazo::kUltimoMes; ++l)
        linhas.HabilitaLinha(l);
    // Before 2010 all twelve months stay enabled and no stored receipt is touched.
    if (anoAlienacao < 2010)
        return;
    GradePrazo& grade = linhas.Grade();
    // Columns 1 and 5 of each earlier month are emptied, so no received value or tax typed before
    // stays in the grid.
    for (int l = GradePrazo::kPrimeiroMes; l < mesAlienacao && l <= GradePrazo::kUltimoMes; ++l) {
        linhas.DesabilitaLinha(l);
        grade.DefineCelula(l, 1, QString());
        grade.DefineCelula(l, 5, QString());
    }
    if (recalculaGrade)
        RecalculaGrade(grade, linhas);

    // Mostly nothing goes: the guard begins with the first deletion.
    std::optional<Transacao> transacao;
    tabelaAlien.primeiro();
    while (!tabelaAlien.fim()) {
        const int mes = MesDaReceita(tabelaAlien);
        // A receipt whose month reads 0 is stepped over rather than deleted.
        if (mes == 0) {
            tabelaAlien.proximo();
            continue;
        }
        // The loop stops at the first receipt of the alienation month or later, so deletion covers
        // only the receipts met before it in the table's order.
        if (mes >= mesAlienacao)
            break;
        if (!transacao)
            transacao.emplace(tabelaAlien.diretorio());
        tabelaAlien.exclui();
    }
    if (transacao)
        transacao->confirma();
}

double PercentualDiferimento(double deducoes, double ganho, double base)
{
    // A negative net gain counts as 0. Example: deductions 200, gain 1000, base 1571 give 800 *
    // 100 / 1571 = 50.923…, which becomes 50.92.
    const double ganhoLiquido = ganho - deducoes > 0 ? ganho - deducoes : 0;
    return base > 0 ? TruncaDuasCasas(ganhoLiquido * 100 / base) : 100;
}
