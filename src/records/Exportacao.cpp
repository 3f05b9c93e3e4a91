#include "records/Exportacao.h"

#include "engine/Bens.h"
#include "records/GeraRegistros.h"
#include "records/MolduraArquivo.h"
#include "records/TRegContribu.h"
#include "records/TiposRegistro.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/Transacao.h"
#include "verify/VerificaPendencias.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString kPastaExporta = QStringLiteral("exporta");

// The engine's collections hold this taxpayer's figures while the file is
// written, and are freed however the writing ends.
class EscopoBens {
public:
    explicit EscopoBens(const QString& cpf)
    {
        LiberaBens();
        CriaBens(cpf);
    }
    ~EscopoBens() { LiberaBens(); }
    EscopoBens(const EscopoBens&) = delete;
    EscopoBens& operator=(const EscopoBens&) = delete;
};

// Header, taxpayer, the statements with their figures, trailer, all read
// from one snapshot of the data.
void GeraArquivo(const QString& cpf, QIODevice& f, int erros, int avisos)
{
    const auto leitura = IniciaLeitura(DiretorioDados());
    EscopoBens bens(cpf);
    MolduraArquivo moldura(cpf, f, QStringLiteral("EX"));
    moldura.Header().DefineContagens(erros, avisos);
    GravaLinha(moldura.Header());

    TRegContribu contribuinte(f, -1);
    contribuinte.CarregaDaTabela(moldura.Tabela());
    contribuinte.CalculaDerivados();
    GravaLinha(contribuinte);
    moldura.Trailler().ContaLinha(kTipoContribuinte);
    FechaTabela(moldura.Tabela());

    GeraRegistros(cpf, f, moldura.Trailler());

    moldura.GravaTrailler();
    if (leitura)
        leitura->confirma();
}

} // namespace

QString NomeArquivoExportacao(const QString& diretorio, const QString& cpf)
{
    return QDir(diretorio).filePath(cpf + QStringLiteral("-ZELT-2010-2010-EXPORTA-TALU2011.DEC"));
}

QString DiretorioExportaPrograma()
{
    const QDir programa(QCoreApplication::applicationDirPath());
    const QStringList pastas = programa.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nome : pastas)
        if (nome.compare(kPastaExporta, Qt::CaseInsensitive) == 0)
            return programa.filePath(nome);
    return QDir::homePath();
}

ResultadoGravacao GravaExportacao(const QString& cpf, const QString& diretorio, int erros, int avisos)
{
    return GravaArquivoContribuinte(cpf, NomeArquivoExportacao(diretorio, cpf), ArquivoSomenteLeitura::Substitui,
                                    [&](QIODevice& f) { GeraArquivo(cpf, f, erros, avisos); });
}

SituacaoExportacao ExportaContribuinte(const QString& cpf, const QString& diretorio)
{
    if (!CpfNomeiaArquivo(cpf))
        return SituacaoExportacao::NaoEncontrado;
    // The counts in the header come from the same snapshot as the lines.
    const auto leitura = IniciaLeitura(DiretorioDados());
    const ResultadoVerificacao verificacao = VerificaPendencias(cpf, false);
    if (verificacao.codigo == ContribuinteInexistente)
        return SituacaoExportacao::NaoEncontrado;
    const bool gravado = GravaExportacao(cpf, diretorio, verificacao.erros, verificacao.avisos) == ResultadoGravacao::Continuar;
    if (leitura) {
        try {
            leitura->confirma();
        } catch (const ErroZelt&) {
            // The file is whole either way: what could not be kept are the
            // figures the loading stores beside the rows, made again at the
            // next loading.
        }
    }
    return gravado ? SituacaoExportacao::Gravado : SituacaoExportacao::NaoGravado;
}
