/*
 * Checks what the editors stored by running the batch program zelt2010-lote as a child process,
 * one command per call to Lote. It exports the taxpayer straight from the editors' data directory,
 * then copies it, creates an empty data directory, restores the copy there and exports again,
 * keeping the statement lines of both exports. Last, it runs "verificar" over the original data.
 * Each export gets its own subfolder, so ArquivoEscrito picks up the single file that export
 * wrote.
 */
#include "ExportacoesComparadas.h"

#include "ExecucaoProcesso.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

Execucao Lote(const QStringList& argumentos)
{
    QProcess p;
    p.start(QStringLiteral(ZELT_BIN_DIR "/zelt2010-lote"), argumentos);
    const Execucao e = Termina(p);
    // In {"--dados", dados, "verificar", cpf} the command word is at index 2, so a nonzero
    // verification status is not warned about here; ComparaExportacoes hands it back to the caller
    // instead.
    if (e.status != 0 && argumentos.value(2) != QLatin1String("verificar"))
        qWarning("zelt2010-lote %s: %d %s", qPrintable(argumentos.join(u' ')), e.status, qPrintable(e.erros));
    return e;
}

// The single file a command wrote into `pasta`.
QString ArquivoEscrito(const QString& pasta) { return QDir(pasta).entryInfoList(QDir::Files).value(0).filePath(); }

QStringList LinhasDemonstrativo(const QString& dados, const QString& cpf, const QString& destino)
{
    QDir().mkpath(destino);
    QStringList linhas;
    if (Lote({"--dados", dados, "exportar", cpf, "--destino", destino}).status != 0)
        return linhas;
    QFile f(ArquivoEscrito(destino));
    if (!f.open(QIODevice::ReadOnly))
        return linhas;
    for (const QByteArray& l : f.readAll().split('\n')) {
        // The first two characters give the line type: a line starting "62" gives 62. toInt
        // returns 0 for non-digits, so such lines fall outside 60 to 68.
        const int tipo = l.left(2).toInt();
        if (l.size() > 2 && tipo >= 60 && tipo <= 68)
            linhas << QString::fromLatin1(l.trimmed());
    }
    return linhas;
}

}  // namespace

ExportacoesComparadas ComparaExportacoes(const QString& dados, const QString& cpf, const QString& pasta)
{
    const QDir raiz(pasta);
    const QString copia = raiz.filePath("copia");
    const QString restaurado = raiz.filePath("restaurado");
    QDir().mkpath(copia);
    ExportacoesComparadas r;
    r.daJanela = LinhasDemonstrativo(dados, cpf, raiz.filePath("de-janela"));
    // The steps stop at the first one that fails, and daCopia then stays empty.
    if (Lote({"--dados", dados, "copiar", cpf, "--destino", copia}).status == 0 &&
        Lote({"criar-dados", restaurado}).status == 0 &&
        Lote({"--dados", restaurado, "restaurar", ArquivoEscrito(copia)}).status == 0)
        r.daCopia = LinhasDemonstrativo(restaurado, cpf, raiz.filePath("de-copia"));
    const Execucao verifica = Lote({"--dados", dados, "verificar", cpf});
    r.statusVerificacao = verifica.status;
    r.verificacao = verifica.saida + verifica.erros;
    return r;
}
