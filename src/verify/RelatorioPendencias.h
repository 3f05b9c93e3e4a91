#pragma once
// The printed report of a verification run: a page head on every page,
// one line per list line, the totals.
#include <QString>
#include <QStringList>

class TPendencias;
class TTelaImpressao;

struct DadosRelatorioPendencias {
    QString nome;  // the taxpayer's name
    QString cpf;   // eleven digits
    QStringList linhas;
    int erros = 0;
    int avisos = 0;
};

inline constexpr int kLarguraLinhaRelatorio = 100;

// The run's list and totals with the taxpayer's name read from CONTRIBU
// (message 95 and an abort when it cannot be opened).
DadosRelatorioPendencias DadosDoRelatorio(const TPendencias& pendencias);

// The printed form of a list line: by its kind "   -", "OK -", "    ERRO "
// or "    AVISO" before the text, cut to kLarguraLinhaRelatorio characters.
QString TextoLinhaRelatorio(const QString& linha);

// Draws the whole report, Arial 9 points, starting on the current page.
void ImprimeRelatorioPendencias(TTelaImpressao& tela, const DadosRelatorioPendencias& dados);
