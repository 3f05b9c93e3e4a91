#pragma once
// What became of writing one taxpayer's file, and the questions and
// messages shared by the export and the backup.
#include <QString>

enum class ResultadoGravacao {
    Continuar,  // written: go on with the next taxpayer
    Repetir,    // try the same taxpayer again
    Parar,      // stop the walk
};

// "Disco cheio, coloque outro no drive" (OK/Cancel): Repetir for OK,
// Parar for Cancel.
ResultadoGravacao PerguntaDiscoCheio();

// "Arquivo <nome> não pôde ser salvo".
void AvisaArquivoNaoSalvo(const QString& nomeExibido);
