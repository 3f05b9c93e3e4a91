#pragma once
// The verification of pending issues of one taxpayer: its taxpayer section
// and its statement sections, run in a window that shows the list as it
// grows (interactive) or without any window (the export started from the
// command line).
#include "verify/TPendencias.h"

#include <QString>
#include <QStringList>
#include <functional>

struct ResultadoVerificacao {
    CodigoVerificacao codigo = VerificacaoLimpa;
    int erros = 0;
    int avisos = 0;
    QStringList linhas;
};

// Runs the checks on a cleared run: the taxpayer section, then, when the
// taxpayer has any statement row, the sections of the three kinds. False
// when the taxpayer is not in CONTRIBU. A table that cannot be opened
// (message 95) or any other failure, once shown, ends the run as stopped.
bool ExecutaVerificacao(TPendencias& pendencias);

// Runs a part of a run; a failure (message 95's silent abort or any other,
// once shown) ends the run as stopped instead of going on to the caller.
void ExecutaParteVerificacao(TPendencias& pendencias, const std::function<void()>& parte);
// The first section of every run: the taxpayer's own. False, with the run
// marked as of a taxpayer that does not exist, when CONTRIBU has no row for
// the CPF; otherwise whether the run goes on.
bool IniciaVerificacao(TPendencias& pendencias);
// The last step of every run: the totals shown once more.
void ConcluiVerificacao(TPendencias& pendencias);

// Shows an interactive run modally; showing it runs ExecutaVerificacao.
using JanelaVerificacao = std::function<void(TPendencias&)>;
// Installed by the program's windows; an empty one removes it.
void InstalaJanelaVerificacao(JanelaVerificacao janela);

// Interactive runs go through the installed window (silently when there
// is none). The outcome is 3 for a stopped run, 4 when the taxpayer does
// not exist, else 2 with errors, 1 with warnings only, 0 otherwise.
ResultadoVerificacao VerificaPendencias(const QString& cpf, bool interativo);
