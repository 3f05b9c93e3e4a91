/*
 * Writes a taxpayer's backup record file and batches such copies. GravaCopiaSeguranca names the
 * file and hands GravaArquivoContribuinte a callback. That callback fills the file with a header,
 * the taxpayer line, every stored row of each statement type and a trailer, all from one read
 * snapshot.
 */
#include "records/CopiaSeguranca.h"

#include "records/MolduraArquivo.h"
#include "records/TRegContribu.h"
#include "records/TiposRegistro.h"
#include "shell/Configuracao.h"
#include "shell/GravacaoArquivo.h"
#include "shell/ServicoMensagens.h"
#include "store/AcessoTabelas.h"
#include "store/BancoDados.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

#include <QDir>

namespace {

// Header, taxpayer, every statement row, trailer, all read from one
// snapshot of the data.
void EscreveCopia(const QString& cpf, QIODevice& f)
{
    const auto leitura = IniciaLeitura(DiretorioDados());
    // The frame supplies the "BK" header, the table the rows are read through, and the trailer.
    MolduraArquivo moldura(cpf, f, QStringLiteral("BK"));
    TTabela& tabela = moldura.Tabela();
    GravaLinha(moldura.Header());

    TRegContribu contribuinte(f, -1);
    contribuinte.CarregaDaTabela(tabela);
    GravaLinha(contribuinte);

    for (int tipo = kPrimeiroTipoDemonstrativo; tipo <= kUltimoTipoDemonstrativo; ++tipo) {
        AbreTabelaDoTipo(tabela, cpf, tipo);
        // An empty table name means this taxpayer has no table of this type, so the type is
        // skipped.
        if (tabela.nomeTabela().isEmpty())
            continue;
        // A single record object is reused for every row of the type.
        const auto registro = CriaRegistro(tipo, f, -1);
        for (tabela.primeiro(); !tabela.fim(); tabela.proximo()) {
            registro->CarregaDaTabela(tabela);
            GravaLinha(*registro);
        }
    }
    FechaTabela(tabela);

    moldura.GravaTrailler();
    // The snapshot is confirmed only after the trailer is written, and only when IniciaLeitura
    // returned one.
    if (leitura)
        leitura->confirma();
}

}  // namespace

QString NomeArquivoCopia(const QString& diretorio, const QString& cpf)
{
    return QDir(diretorio).filePath(cpf + QStringLiteral("-ZELT-2010-2010-COPIA-SEG.DBK"));
}

ResultadoGravacao GravaCopiaSeguranca(const QString& cpf, const QString& diretorio)
{
    // Mantem keeps an earlier copy that is read-only instead of replacing it.
    return GravaArquivoContribuinte(cpf, NomeArquivoCopia(diretorio, cpf), ArquivoSomenteLeitura::Mantem,
                                    [&cpf](QIODevice& f) { EscreveCopia(cpf, f); });
}

bool GravaCopias(const QStringList& cpfs, const QString& diretorio)
{
    // The database stays held for the whole batch.
    const auto banco = BancoDados::mantem(DiretorioDados());
    QStringList nomes;
    // Only CPFs that name a file are added to the temporary-file sweep.
    for (const QString& cpf : cpfs)
        if (CpfNomeiaArquivo(cpf))
            nomes << NomeArquivoCopia(diretorio, cpf);
    const VarreduraTemporarios varredura(nomes);
    bool parado = false;
    // The index moves on only when the result is not Repetir, so Repetir writes the same CPF
    // again. With [A, B, C] and B first giving Repetir: A, B, B, C.
    for (qsizetype i = 0; i < cpfs.size() && !parado;) {
        const ResultadoGravacao r = GravaCopiaSeguranca(cpfs[i], diretorio);
        if (r == ResultadoGravacao::Repetir)
            continue;
        parado = r == ResultadoGravacao::Parar;
        ++i;
    }
    if (parado)
        MostraAviso(QStringLiteral("Cópia cancelada"));
    else
        MostraInformacao(QStringLiteral("Cópia realizada com sucesso"));
    return !parado;
}
