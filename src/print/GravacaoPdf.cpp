/*
 * Draws pages into PDF files through TTelaPintor, with a QPdfWriter writing into a QSaveFile.
 * DestinoPdf saves each job as a PDF named from the CPF and the job type. GeometriaPdf sets up a
 * writer on an in-memory buffer with the same A4 layout, so jobs are laid out for the size the
 * files get.
 */
#include "print/GravacaoPdf.h"

#include "print/TTelaPintor.h"
#include "shell/ServicoMensagens.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int kResolucaoPdf = 600;
const QString kTituloTrabalho = QStringLiteral("ZELT2010");

void PreparaPagina(QPdfWriter& pdf, QPageLayout::Orientation orientacao = QPageLayout::Portrait)
{
    // Uses 600 pixels per inch on A4 with 6 mm margins on every side. GeometriaPdf calls this too,
    // so its sizes match the written files.
    pdf.setResolution(kResolucaoPdf);
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), orientacao, QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter));
}

}  // namespace

bool DesenhaEm(QPagedPaintDevice& dispositivo, const DesenhoImpressao& desenho)
{
    TTelaPintor tela(dispositivo);
    if (!tela.ativa())
        return false;
    desenho(tela);
    return true;
}

bool GravaPdf(const QString& arquivo, const QString& titulo, const DesenhoImpressao& desenho,
              QPageLayout::Orientation orientacao)
{
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        return false;
    {
        // The writer is scoped to end before commit. Returning without commit leaves any existing
        // file at that path as it was, because QSaveFile discards uncommitted writes.
        QPdfWriter pdf(&saida);
        pdf.setTitle(titulo);
        PreparaPagina(pdf, orientacao);
        if (!DesenhaEm(pdf, desenho))
            return false;
    }
    return saida.commit();
}

GeometriaPagina GeometriaPdf()
{
    QBuffer nada;
    nada.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&nada);
    PreparaPagina(pdf);
    return {pdf.width(), pdf.height(), kResolucaoPdf};
}

DestinoPdf::DestinoPdf(const QString& pasta) : pasta_(pasta), geometria_(GeometriaPdf()) { }

GeometriaPagina DestinoPdf::Geometria() const { return geometria_; }

QString DestinoPdf::NomeArquivo(const QString& pasta, const QString& cpf, TipoTrabalho tipo)
{
    // Any type other than Darf or Consolidacao is named DEMONSTRATIVO.
    const char* sufixo = tipo == TipoTrabalho::Darf ? "DARF"
        : tipo == TipoTrabalho::Consolidacao        ? "CONSOLIDACAO"
                                                    : "DEMONSTRATIVO";
    return QDir(pasta).filePath(cpf + u'-' + QString::fromLatin1(sufixo) + QStringLiteral(".pdf"));
}

bool DestinoPdf::Entrega(const QString& cpf, TipoTrabalho tipo, const TTelaGravada& paginas)
{
    const QString arquivo = NomeArquivo(pasta_, cpf, tipo);
    if (!GravaPdf(arquivo, kTituloTrabalho, [&paginas](TTelaImpressao& tela) { paginas.reproduz(tela); })) {
        MostraErro(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(arquivo)));
        return false;
    }
    // Only files written successfully are listed, in delivery order. A later job with the same CPF
    // and type rewrites the same path and is listed again.
    gravados_ << arquivo;
    return true;
}
