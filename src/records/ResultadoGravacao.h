#pragma once
// What became of writing one taxpayer's file, and the writing itself with
// the questions and messages shared by the export and the backup.
#include <QString>

#include <functional>

class QIODevice;

enum class ResultadoGravacao {
    Continuar,  // written: go on with the next taxpayer
    Repetir,    // try the same taxpayer again
    Parar,      // stop the walk
};

// "Disco cheio, coloque outro no drive" (OK/Cancel): Repetir for OK,
// Parar for Cancel.
ResultadoGravacao PerguntaDiscoCheio();

// "Arquivo <nome> não pôde ser salvo", followed by ": " and the reason
// when there is one the user has not seen yet.
void AvisaArquivoNaoSalvo(const QString& nomeExibido, const QString& motivo = {});

// Eleven digits: nothing else may reach the name of a taxpayer's file.
bool CpfNomeiaArquivo(const QString& cpf);

// An existing file of the name that may not be written: the backup keeps
// it; the export replaces it as the user's system would after clearing its
// read-only mark.
enum class ArquivoSomenteLeitura { Mantem, Substitui };

// Writes the file `nome` of the taxpayer `cpf`: "CPF inválido: " and Parar
// for a CPF that cannot name a file; less than the minimum free space asks
// PerguntaDiscoCheio; else `preenche` writes the lines and the file is
// saved whole or not at all (a disk found full while saving asks
// PerguntaDiscoCheio too). A failure is shown (a record failure was
// already), followed by AvisaArquivoNaoSalvo with the platform's reason,
// and gives Parar.
ResultadoGravacao GravaArquivoContribuinte(const QString& cpf, const QString& nome,
                                           ArquivoSomenteLeitura somenteLeitura,
                                           const std::function<void(QIODevice&)>& preenche);
