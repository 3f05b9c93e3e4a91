/*
 * Maps the outcome of the silent export to the run's exit status, and when nothing was written for
 * want of a taxpayer, says why on standard error.
 */
#include "records/ModoSave.h"

#include "records/Exportacao.h"
#include "shell/ValidacaoDocumentos.h"

#include <cstdio>

namespace {

// Nothing to show a box about: whoever started the run reads this.
void Avisa(const QString& texto) { std::fprintf(stderr, "%s\n", qUtf8Printable(texto)); }

}  // namespace

int ExportaSemJanelas(const QString& cpf)
{
    switch (ExportaContribuinte(cpf, DiretorioExportaPrograma())) {
    case SituacaoExportacao::Gravado: return kSaveGravado;
    case SituacaoExportacao::NaoGravado: return kSaveNaoGravado;
    case SituacaoExportacao::NaoEncontrado: break;
    }
    // NaoEncontrado covers both a malformed CPF and an unknown taxpayer; the CPF's shape picks the
    // message, so "123" gets the invalid-CPF text.
    if (cpf.size() == 11 && SoDigitos(cpf))
        Avisa(QStringLiteral("Contribuinte %1 não encontrado: nada foi gravado").arg(cpf));
    else
        Avisa(QStringLiteral("CPF inválido: \"%1\" (são onze algarismos): nada foi gravado").arg(cpf));
    return kSaveSemContribuinte;
}
