#pragma once
// The checks of what is typed into a month grid and which of its cells take
// input: shared by the three editors' grid widgets, which only forward
// their selection, editing and key events here.
#include <QString>

class GradePrazo;
class TControlaLinhas;
class TResultadosItem;

// False from the moment a grid cell refused its value until a cell check
// passes again; while false the editors refuse tab changes and closing.
// Every editor shares it, as only one grid is edited at a time.
inline bool EntradaValida = true;

// Whether the user may move the selection to (linha, coluna). When the move
// is allowed — and for the cell (0, 0), which the grid's exit asks for —
// the cell being left is checked first: no negative values, a percentage up
// to 100 copied to every enabled month, a reinvested amount up to the sale
// value (with its percentage), a received value above the sale value only
// when confirmed; then its text is normalised and the grid recomputed. A
// refusal shows its message, clears EntradaValida and aborts silently.
bool ConfereCelula(GradePrazo& grade, int linha, int coluna, TControlaLinhas& linhas, TResultadosItem& resultado);

// Whether the cell looks and acts as one the user can type in.
bool CelulaEditavel(const GradePrazo& grade, int linha, int coluna, const TControlaLinhas& linhas, int anoAlienacao);

// Whether a value dragged from the calculator may be dropped on the cell.
bool CelulaAceitaValor(const GradePrazo& grade, int linha, int coluna, const TControlaLinhas& linhas, int anoAlienacao);

// The text offered for editing the selected cell: non-empty values as money
// text. A withholding of shares above the month's tax due cannot be edited
// (message 97, which aborts).
QString IniciaEdicaoCelula(GradePrazo& grade);

// After "Excluir informação?" is confirmed: the typed cells of the month
// emptied and its computed cells "0,00"; the percentage stays.
void ExcluiInformacaoLinha(GradePrazo& grade, int linha);
