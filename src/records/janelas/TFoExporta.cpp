/*
 * Specializes the shared taxpayer-writing window for export files: each line shows the raw CPF,
 * and every write is preceded by a pending-issues check whose errors and warnings are passed on to
 * the export writer. Exporta also offers a windowless path that writes one CPF straight to the
 * program's export folder.
 */
#include "records/janelas/TFoExporta.h"

#include "records/Exportacao.h"
#include "records/janelas/SeletorPasta.h"
#include "records/janelas/TFoAbArquivo.h"
#include "shell/ServicoMensagens.h"
#include "store/Contribuintes.h"
#include "verify/VerificaPendencias.h"

#include <QApplication>
#include <QScopeGuard>

TFoExporta::TFoExporta(QWidget* pai)
    : TFoGravacaoContribuintes({QStringLiteral("FoExporta"), QStringLiteral("Exportação para TALU2011"),
                                QStringLiteral("Selecione os contribuintes cujos dados deseja gravar."),
                                QStringLiteral("Selecione a unidade e pasta onde será gravado o arquivo."),
                                QStringLiteral("Gravação realizada com sucesso"), QStringLiteral("Gravação cancelada"),
                                AjudaExportacao, UsoPasta::Exportacao},
                               pai)
{ }

QString TFoExporta::TextoDaLinha(const Contribuinte& contribuinte) const
{
    // Unlike the backup list, the CPF appears unformatted.
    return contribuinte.cpf + QStringLiteral("  ") + contribuinte.nome;
}

ResultadoGravacao TFoExporta::Gravar(const QString& cpf)
{
    const ResultadoVerificacao verificacao = VerificaPendencias(cpf, true);
    // Only a clean check or one with warnings goes on; any other code gets the warning and Parar,
    // and nothing is written for this taxpayer.
    if (verificacao.codigo != VerificacaoLimpa && verificacao.codigo != VerificacaoComAvisos) {
        MostraAviso(QStringLiteral("A gravação foi interrompida por haver erros impeditivos ou porque a "
                                   "verificação de pendências foi cancelada."));
        return ResultadoGravacao::Parar;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursorNormal = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Draws the window now, after the verification window, so it is not left unpainted while the
    // long write holds the event loop.
    repaint();
    return GravaExportacao(cpf, DirLbBackup()->Pasta(), verificacao.erros, verificacao.avisos);
}

bool Exporta(const QString& cpf, QWidget* pai)
{
    // With a CPF the result is true only for Gravado; with none, the windows run and true comes
    // back whatever happened in them.
    if (!cpf.isEmpty())
        return ExportaContribuinte(cpf, DiretorioExportaPrograma()) == SituacaoExportacao::Gravado;
    MostraAbExport(pai);
    TFoExporta janela(pai);
    janela.Executa();
    return true;
}
