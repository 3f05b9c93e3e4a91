#pragma once
// Reading recorded pages the way they are laid out: each text at its grid
// column and line, on its page; and running the batch program.
#include "ExecucaoProcesso.h"
#include "print/TTelaGravada.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// zelt2010-lote as built, run to its end (in the test programs, which know
// where the build put it).
#ifdef ZELT_BIN_DIR
inline Execucao Lote(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(ZELT_BIN_DIR "/zelt2010-lote"), args);
    return Termina(p);
}
#endif

struct TextoNaGrade {
    QString texto;
    int pagina = 0;
    int coluna = 0;
    int linha = 0;
    FonteImpressao fonte;
};

// Every text written, in order, with the grid cell its top left falls in.
QList<TextoNaGrade> TextosNaGrade(const TTelaGravada& tela);

// The first text equal to `texto` once blanks at both ends are dropped.
std::optional<TextoNaGrade> Procura(const TTelaGravada& tela, const QString& texto);

// The texts (trimmed) written on one line of one page, left to right.
QStringList TextosDaLinha(const TTelaGravada& tela, int pagina, int linha);

// How many texts equal to `texto` (trimmed) a page holds.
int Ocorrencias(const TTelaGravada& tela, int pagina, const QString& texto);
