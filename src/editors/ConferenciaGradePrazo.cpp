/*
 * Rules for which month-grid cells can be selected, edited or take a value, and the checks run on
 * a cell when the selection leaves it. The column rules depend on the grid width (9 columns versus
 * the rest), the grid's tag and the alienation year. A row counts only when it is a month row that
 * TControlaLinhas has enabled. A refused entry shows its message, clears the global EntradaValida
 * and aborts.
 */
#include "editors/ConferenciaGradePrazo.h"

#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "engine/TResultadosItem.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "shell/Valores.h"

#include <cmath>

namespace {

bool MesHabilitado(const TControlaLinhas& linhas, int linha)
{
    return linha >= GradePrazo::kPrimeiroMes && linha <= GradePrazo::kUltimoMes && linhas.LinhaHabilitada(linha);
}

// In 9-column grids, columns 3 to 7 are never selectable, column 2 is not selectable for a 2010
// sale, and the tag is not consulted. In other grids, columns 3, 4 and 6 are never selectable, and
// the total-application, quota and real-estate-fund tags exclude further columns.
bool Selecionavel(const GradePrazo& grade, int linha, int coluna, const TControlaLinhas& linhas, int ano)
{
    if (coluna < 1 || coluna >= grade.Colunas() || !MesHabilitado(linhas, linha))
        return false;
    const int tag = grade.Tag();
    if (grade.Colunas() == 9)
        return !(coluna >= 3 && coluna <= 7) && !(coluna == 2 && ano == 2010);
    if (coluna == 3 || coluna == 4 || coluna == 6)
        return false;
    if (coluna == 2 && (ano == 2010 || tag == GradePrazo::kTagAplicacaoTotal))
        return false;
    if (coluna == 1 && tag == GradePrazo::kTagAplicacaoTotal)
        return false;
    return !(coluna == 5 && (tag == GradePrazo::kTagQuotas || tag == GradePrazo::kTagFundoImobiliario));
}

// Because Recusa never returns, the code after a call to it runs only for accepted values.
[[noreturn]] void Recusa(CodigoMensagem codigo)
{
    MostraMensagem(nullptr, codigo);
    EntradaValida = false;
    Aborta();
}

// The percentage is truncated: 2500 of 10000 gives 25,00, 1 of 3 gives 33,33, and a base of zero
// or less gives 0.
double PercentualSobre(double valor, double base) { return base > 0 ? std::trunc(valor / base * 10000) / 100 : 0; }

// The checks of the cell the selection is leaving.
void ConfereCelulaAtual(GradePrazo& grade, TControlaLinhas& linhas, TResultadosItem& resultado)
{
    const int linha = grade.LinhaSelecionada();
    const int coluna = grade.ColunaSelecionada();
    // EntradaValida is set first, so only a refusal below leaves it false.
    EntradaValida = true;
    // Titles, month names and totals are never typed in.
    if (coluna < 1 || linha < GradePrazo::kPrimeiroMes || linha > GradePrazo::kUltimoMes)
        return;
    const QString texto = grade.Celula(linha, coluna);
    const double valor = ValorTexto(texto);
    if (valor < 0)
        Recusa(MsgValorNegativo);
    if (coluna == 2) {
        if (valor > 100)
            Recusa(MsgPercentualExcede100);
        // The checked percentage is written to column 2 through PreencheColuna, in the same way
        // the date change fills that column.
        PreencheColuna(grade, 2, FormataValor(valor), linhas);
    }
    // In a 9-column grid the application in column 4 may not exceed the sale value; column 5 then
    // gets its percentage of that value.
    if (coluna == 4 && grade.Colunas() == 9) {
        if (valor > resultado.ObtemValorAlienacao())
            Recusa(MsgAplicacaoMaiorQueAlienacao);
        PreencheColuna(grade, 4, FormataValor(valor), linhas);
        PreencheColuna(grade, 5, FormataValor(PercentualSobre(valor, resultado.ObtemValorAlienacao())), linhas);
    }
    // A receipt above the sale value needs the user's confirmation; answering No refuses the entry
    // without a coded message.
    if (coluna == 1 && valor > resultado.ObtemValorAlienacao() &&
        !PerguntaSimNao(QStringLiteral("O valor recebido foi de R$ ") + FormataValor(valor) +
                        QStringLiteral(". Você confirma?"))) {
        EntradaValida = false;
        Aborta();
    }
    // Non-empty text is rewritten in the standard format; an empty cell stays empty rather than
    // becoming "0,00".
    if (!grade.Celula(linha, coluna).isEmpty())
        grade.DefineCelula(linha, coluna, FormataValor(valor));
    RecalculaGrade(grade, linhas);
}

}  // namespace

// The cell being left is checked only when the target can be selected, or when the target is
// (0,0), which runs the checks without moving. Any other target leaves the selection alone and
// returns false.
bool ConfereCelula(GradePrazo& grade, int linha, int coluna, TControlaLinhas& linhas, TResultadosItem& resultado)
{
    const bool pode = Selecionavel(grade, linha, coluna, linhas, resultado.ObtemAnoAlienacao());
    if (pode || (linha == 0 && coluna == 0))
        ConfereCelulaAtual(grade, linhas, resultado);
    if (pode)
        grade.Seleciona(linha, coluna);
    return pode;
}

// Unlike Selecionavel, the tag rules also apply to 9-column grids, and in 9-column grids only
// column 8 and the allowed columns 1 and 2 can be edited.
bool CelulaEditavel(const GradePrazo& grade, int linha, int coluna, const TControlaLinhas& linhas, int anoAlienacao)
{
    const int tag = grade.Tag();
    if (coluna == 0 || coluna == 3 || coluna == 6 || coluna == 4 || !MesHabilitado(linhas, linha))
        return false;
    if (coluna == 2 && (anoAlienacao == 2010 || tag == GradePrazo::kTagAplicacaoTotal))
        return false;
    if (coluna == 1 && tag == GradePrazo::kTagAplicacaoTotal)
        return false;
    if (grade.Colunas() == 9 && (coluna == 5 || coluna == 7))
        return false;
    return !(coluna == 5 && (tag == GradePrazo::kTagQuotas || tag == GradePrazo::kTagFundoImobiliario));
}

bool CelulaAceitaValor(const GradePrazo& grade, int linha, int coluna, const TControlaLinhas& linhas, int anoAlienacao)
{
    if (coluna < 1 || !MesHabilitado(linhas, linha))
        return false;
    const bool tagAplicacao = grade.Tag() == GradePrazo::kTagAplicacaoTotal;
    // Column 8 always accepts a value; columns 5 and 7 accept one except in 9-column grids; column
    // 1 accepts one unless the grid is for total application; column 2 also needs a year other
    // than 2010. Columns 3, 4 and 6 never accept one.
    return coluna == 8 || ((coluna == 5 || coluna == 7) && grade.Colunas() != 9) || (coluna == 1 && !tagAplicacao) ||
        (coluna == 2 && !tagAplicacao && anoAlienacao != 2010);
}

QString IniciaEdicaoCelula(GradePrazo& grade)
{
    const int linha = grade.LinhaSelecionada();
    const int coluna = grade.ColunaSelecionada();
    // An 8-column grid warns when column 5 exceeds column 4 of the row, but the edit still goes
    // ahead.
    if (grade.Colunas() == 8 && coluna == 5 && grade.ValorCelula(linha, 4) < grade.ValorCelula(linha, 5))
        MostraMensagem(nullptr, MsgFonteMaiorQueDevidoNoMes);
    const QString texto = grade.Celula(linha, coluna);
    // Column 0 and empty cells are returned as they are; other text is reformatted as a value.
    if (texto.isEmpty() || coluna == 0)
        return texto;
    return FormataValor(ValorTexto(texto));
}

void ExcluiInformacaoLinha(GradePrazo& grade, int linha)
{
    PedidoMensagem p;
    p.tipo = TipoCaixa::Pergunta;
    p.texto = QStringLiteral("Excluir informação?");
    p.botoes = BotaoOk | BotaoCancelar;
    // Any answer but Ok, such as Cancel, leaves the row unchanged.
    if (ServicoMensagens::atual().mostra(p) != BotaoOk)
        return;
    // In each grid width, the typed columns are emptied and the computed columns are set to
    // "0,00".
    QList<int> vazias, zeradas;
    switch (grade.Colunas()) {
    case 8:
        vazias = {1, 5, 7};
        zeradas = {3, 4, 6};
        break;
    case 9:
        vazias = {1, 8};
        zeradas = {3, 6, 7};
        break;
    default: vazias = {1, 5}; zeradas = {3, 4};
    }
    for (int c : vazias)
        grade.DefineCelula(linha, c, QString());
    for (int c : zeradas)
        grade.DefineCelula(linha, c, QStringLiteral("0,00"));
}
