#pragma once
// The printed average-cost spreadsheet, on a landscape page: the head with
// the title, the page number and the window's caption; the column titles
// under "ENTRADA", "SAÍDA" and "SALDO"; one ruled line per row, the rows
// going on to further pages with the head repeated; and the column lines
// of each page.
#include "editors/PlanilhaCustoMedio.h"

#include <QList>
#include <QString>

class TTelaImpressao;

// Where the table lies on the page, in device pixels.
struct GradePlanilhaImpressa {
    int esquerda = 0;       // left margin: the start of the first column
    int direita = 0;        // right margin: the end of the last column
    int coluna = 0;         // width of each of the nine columns
    int linha = 0;          // height of a printed line
    int topoTabela = 0;     // where the column lines start
    int primeiraLinha = 0;  // top of the first row of a page

    int inicioColuna(int c) const { return esquerda + c * coluna; }
};

// The layout of the page surface in its current font.
GradePlanilhaImpressa GradePlanilha(const TTelaImpressao& tela);

// Prints the rows under the caption `titulo` (company and kind); the
// surface should hold landscape pages.
void ImprimePlanilhaCustoMedio(TTelaImpressao& tela, const QString& titulo, const QList<LinhaPlanilha>& linhas);
