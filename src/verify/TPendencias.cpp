/*
 * Keeps one run's list and totals, counting each appended line by its first character, and turns
 * the flags and totals into the run's outcome code. Continua is where window messages are let
 * through, so a stop request can take effect between checks.
 */
#include "verify/TPendencias.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// A window repaints and a click on Interromper arrives well within this;
// letting messages run at every check cost a system call per item.
constexpr qint64 kIntervaloMensagensMs = 20;

}  // namespace

TPendencias::TPendencias(QString cpf, QObject* pai)
    : QObject(pai), deixaRodar([relogio = QElapsedTimer()]() mutable {
          if (relogio.isValid() && relogio.elapsed() < kIntervaloMensagensMs)
              return;
          QCoreApplication::processEvents();
          relogio.start();
      }),
      cpf_(std::move(cpf))
{ }

void TPendencias::Limpa()
{
    linhas_.clear();
    erros_ = 0;
    avisos_ = 0;
    interrompida_ = false;
    falhou_ = false;
    existe_ = true;
}

void TPendencias::Acrescenta(const QString& linha)
{
    linhas_.append(linha);
    // Title and OK lines match neither kind and are stored without being counted.
    if (linha.startsWith(kTipoErro))
        ++erros_;
    else if (linha.startsWith(kTipoAviso))
        ++avisos_;
    // Totals are not signalled here. Callers announce them with AtualizaTotais.
    emit linhaAcrescentada(linha);
}

void TPendencias::AtualizaTotais() { emit totaisMudaram(erros_, avisos_); }

bool TPendencias::Continua()
{
    // deixaRodar is public and can be replaced or emptied. When it is empty, Continua only reports
    // the two flags.
    if (deixaRodar)
        deixaRodar();
    return !interrompida_ && !falhou_;
}

CodigoVerificacao TPendencias::Codigo() const
{
    // A stop outranks a missing taxpayer, which outranks the totals, so a stopped run with errors
    // gives 3.
    if (interrompida_ || falhou_)
        return VerificacaoInterrompida;
    if (!existe_)
        return ContribuinteInexistente;
    if (erros_ > 0)
        return VerificacaoComErros;
    return avisos_ > 0 ? VerificacaoComAvisos : VerificacaoLimpa;
}
