#pragma once
// The walk of the export and backup windows over the taxpayers the user
// chose: one file each, in order, with the user's say after a failure.
#include "records/ResultadoGravacao.h"

#include <functional>

// `grava(i)` for each entry from 0 to quantidade − 1: Repetir handles the
// same entry again, Continuar calls `gravado(i)` and goes on, Parar ends
// the walk. True when the walk was not stopped.
bool PercorreGravacoes(int quantidade, const std::function<ResultadoGravacao(int)>& grava,
                       const std::function<void(int)>& gravado = {});
