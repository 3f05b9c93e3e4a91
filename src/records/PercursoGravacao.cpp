/*
 * Handles the entries strictly in order; an entry is retried as long as grava returns Repetir, and
 * the index moves on only after Continuar.
 */
#include "records/PercursoGravacao.h"

bool PercorreGravacoes(int quantidade, const std::function<ResultadoGravacao(int)>& grava,
                       const std::function<void(int)>& gravado)
{
    for (int i = 0; i < quantidade;) {
        switch (grava(i)) {
        case ResultadoGravacao::Repetir: break;
        case ResultadoGravacao::Parar: return false;
        case ResultadoGravacao::Continuar:
            if (gravado)
                gravado(i);
            ++i;
            break;
        }
    }
    return true;
}
