/*
 * Change handlers for the loaded item's alienation date and instalment answer. They work through
 * EstadoItem: its month grids, each with its row controller, its notebook pages and its item and
 * GC_ALIEN tables. Each handler needs an item to be loaded; otherwise FichasDe raises ErroZelt
 * naming the state object.
 */
#include "editors/AlteracoesItem.h"

#include "editors/EstadoItem.h"
#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/RegrasPrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/TControlaNotebookMenu.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "store/Campo.h"
#include "store/FiltroContribuinte.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"

namespace {

const QString kZero = QStringLiteral("0,00");

TControlaNotebookMenu& FichasDe(EstadoItem& estado)
{
    if (!estado.Fichas())
        throw ErroZelt(QStringLiteral("Nenhum item carregado em %1").arg(estado.objectName()));
    return *estado.Fichas();
}

}  // namespace

void AlteraDataAlienacao(TCampo& campo, EstadoItem& estado, const AcaoFoco& focaProximo)
{
    // The focus moves before Aborta, which ends the change.
    if (campo.vazio()) {
        MostraErro(QStringLiteral("Data não preenchida."));
        if (focaProximo)
            focaProximo();
        Aborta();
    }
    TControlaNotebookMenu& fichas = FichasDe(estado);
    TTabela& item = estado.TabelaItem();
    const QDate data = campo.comoData();
    const bool ano2010 = data.year() == 2010;

    for (GradePrazo* grade : estado.Grades()) {
        TControlaLinhas& linhas = *estado.LinhasDe(*grade);
        // The month rows are enabled from the alienation year and month before any cell is
        // written, so the column fills below reach the right months.
        HabilitaMesesPrazo(data.year(), data.month(), estado.TabelaAlien(), linhas);
        // The gain and tax columns (3 and 4) are zeroed in the month rows and in the totals row,
        // because a new date makes the old figures wrong.
        PreencheColuna(*grade, 3, kZero, linhas);
        PreencheColuna(*grade, 4, kZero, linhas);
        grade->DefineCelula(GradePrazo::kLinhaTotais, 3, kZero);
        grade->DefineCelula(GradePrazo::kLinhaTotais, 4, kZero);
        // A 2010 sale has one percentage, computed; an earlier year's is typed.
        PreencheColuna(*grade, 2, ano2010 ? kZero : QString(), linhas);
        // Column 2 is a tab stop only when it is typed, which means a year before 2010.
        grade->DefineParadaTab(2, !ano2010);
        // If the selection sits on column 2 after it stopped being typeable, it moves to column 1
        // of the same row.
        if (ano2010 && grade->ColunaSelecionada() == 2)
            grade->Seleciona(grade->LinhaSelecionada(), 1);
    }

    item.edita();
    if (ano2010) {
        estado.DefineGrupoPrazoHabilitado(true);
        fichas.HabilitaFichas({1, 2});
        return;
    }
    item.campo(QStringLiteral("IN_PRAZO")).defineTexto(QStringLiteral("S"));
    estado.DefineGrupoPrazoHabilitado(false);
    // Movable goods have no reduction page, so only page 1 is switched off for them; the other
    // kinds switch off pages 1 and 2.
    if (estado.Tipo() == 2)
        fichas.DesabilitaFichas({1}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
    else
        fichas.DesabilitaFichas({1, 2}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
}

void AlteraVendaPrazo(TCampo& campo, EstadoItem& estado)
{
    TControlaNotebookMenu& fichas = FichasDe(estado);
    // The page offset comes from the same gap: real estate and participations use pages 3
    // (instalments) and 4 (cash), and movable goods use pages 2 and 3.
    const int m = estado.Tipo() == 2 ? 1 : 0;
    const int paginaPrazo = 3 - m;
    const int paginaVista = 4 - m;
    TTabela& alien = estado.TabelaAlien();

    if (campo.comoTexto() != QLatin1String("S")) {
        fichas.DesabilitaFichas({paginaPrazo}, TControlaNotebook::kDesliga);
        // The item's receipt rows are deleted from GC_ALIEN, because a cash sale has no
        // instalments.
        ExcluiLinhasItem(alien, estado.ObtemCpf(), estado.Natureza(), estado.ObtemNrItem());
        for (GradePrazo* grade : estado.Grades()) {
            // The last column to empty depends on the grid width: a 9-column grid empties up to
            // column 8, an 8-column grid up to column 7, and any other grid up to column 5, each
            // from the first month through the totals row.
            const int ultima = grade->Colunas() == 9 ? 8 : grade->Colunas() > 7 ? 7 : 5;
            grade->EsvaziaCelulas(GradePrazo::kPrimeiroMes, GradePrazo::kLinhaTotais, 1, ultima);
        }
        fichas.HabilitaFichas({paginaVista});
        return;
    }
    fichas.DesabilitaFichas({paginaVista}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
    fichas.HabilitaFichas({paginaPrazo});
    // GC_ALIEN is narrowed to the item so that the receipts shown are only its own.
    FiltraItem(alien, estado.ObtemCpf(), estado.Natureza(), estado.ObtemNrItem());
}

void PresumeValorBaixo(TTabela& item, double valor, double limite)
{
    if (!item.aberta())
        return;
    item.edita();
    // The comparison is strict: a value equal to the limit gives "N".
    item.campo(QStringLiteral("IN_BAIXO")).defineTexto(valor > limite ? QStringLiteral("S") : QStringLiteral("N"));
}
