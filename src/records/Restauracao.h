#pragma once
// Restoring record files (backup copies, and export files, which share the
// format): each file is checked whole, then the stored data of its
// taxpayer are replaced by the file's lines in one transaction, so that a
// failure or a "No" part-way leaves the taxpayer exactly as before.
#include "records/TRegistroGeracao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class TTabela;

enum class SituacaoRestauracao {
    Restaurado,    // the taxpayer now holds the file's data
    Mantido,       // the taxpayer exists and the user chose not to replace it
    Recusado,      // the file did not pass the check; nothing changed
    Interrompido,  // the restore failed or was stopped; nothing changed
};

// Writes the file's taxpayer line into CONTRIBU (a new row, or the existing
// row cleared and filled) through `tabela`; returns the line after it. No
// taxpayer line: "Erro restaurando a tabela principal..." and a silent abort.
TipoLinha RestauraContribuinte(QIODevice& arquivo, const QString& cpf, TTabela& tabela);

// Appends one row per line from `linha` on, in runs of equal type codes,
// up to the trailer. A row that cannot be written asks whether to go on
// (Yes skips the line); No or any other failure shows "Arquivo não pode ser
// recuperado corretamente..." and fails with ErroRegistro.
void RestauraLinhas(QIODevice& arquivo, const QString& cpf, TTabela& tabela, TipoLinha linha);

// The stored data of the taxpayer replaced by those of a checked file:
// the statement rows deleted, the taxpayer line and every other line
// written. Meant for the transaction of the caller, which a failure should
// roll back.
void SubstituiContribuinte(QIODevice& arquivo, const QString& cpf);

// One file, as the user chose it: check, the replace question for a
// taxpayer already stored, deletion of the old statement rows and the
// writing of the new ones.
SituacaoRestauracao RestauraArquivo(const QString& caminho);

// The files in order; stops at the first one refused or interrupted.
// "Restauração realizada com sucesso" when all were handled and at least
// one restored; "Selecione pelo menos uma declaração." for an empty list.
// Returns the situation of each file handled. `restaurado`, when given, is
// told the index of each file as soon as it is restored, before the next
// file's questions.
QList<SituacaoRestauracao> RestauraArquivos(const QStringList& caminhos,
                                            const std::function<void(int)>& restaurado = {});
