#pragma once
// The blocks of a statement, each drawn from LinhaAtual on. Those of one
// kind of asset live in their own files.
#include <QString>

class ContextoDemonstrativo;
class TPaginaImpressao;

// A block of two rows in a frame: the title at line `t`, the frame over
// the `linhas` lines below it, divided across at t + `divisao`.
void ImprimeQuadroTitulado(TPaginaImpressao& p, int t, const QString& titulo, int linhas, int divisao);
// A block's title alone on LinhaAtual; LinhaAtual goes to the next line.
void ImprimeTituloBloco(TPaginaImpressao& p, const QString& titulo);
// The gain blocks' frame: labels at t + 2, values at t + 5.
void ImprimeQuadroGanho(TPaginaImpressao& p, int t);

// Real estate: the monthly cost breakdown and the reduction of the gain.
void ImprimeDesdobramentoMensal(ContextoDemonstrativo& c);
void ImprimeReducao(ContextoDemonstrativo& c);

// Share participations: identification with the shares sold, cost, gain.
void ImprimeParticipacao(ContextoDemonstrativo& c);
void ImprimeCustoParticipacao(ContextoDemonstrativo& c);
void ImprimeGanhoParticipacao(ContextoDemonstrativo& c);

// Every kind: the instalments received (LinhaAtual goes back to the
// block's first line) and the tax, beside them or below.
void ImprimePrazo(ContextoDemonstrativo& c);
void ImprimeImposto(ContextoDemonstrativo& c);
