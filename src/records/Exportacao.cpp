#include "records/Exportacao.h"

#include "editors/EstadoItem.h"
#include "engine/Bens.h"
#include "records/GeraRegistros.h"
#include "records/MolduraArquivo.h"
#include "records/TRegContribu.h"
#include "records/TiposRegistro.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/LeituraPorContribuinte.h"
#include "store/TabelasForm.h"
#include "store/Transacao.h"
#include "verify/TPendencias.h"
#include "verify/VerificacaoPorItem.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString kPastaExporta = QStringLiteral("exporta");

// The engine's collections hold this taxpayer's figures while the file is
// written, and are freed however the writing ends. They start empty and
// take each item's figures from the export's own loading of it.
class EscopoBens {
public:
    explicit EscopoBens(const QString& cpf)
    {
        LiberaBens();
        CriaBensVazios(cpf);
    }
    ~EscopoBens() { LiberaBens(); }
    EscopoBens(const EscopoBens&) = delete;
    EscopoBens& operator=(const EscopoBens&) = delete;
};

// The statements' checks of a verification run on each item as the export
// loads it (the run's taxpayer section done), on its rows as stored.
void VerificaAoCarregar(VerificacaoPorItem& verificacao, EstadoItem& estado)
{
    TTabelasVerificacao::DoItem tabelas;
    tabelas.apura = ProcuraTabela(&estado, QStringLiteral("TbGc_apura"));
    tabelas.quota = ProcuraTabela(&estado, QStringLiteral("TbGc_quota"));
    tabelas.alien = ProcuraTabela(&estado, QStringLiteral("TbGc_alien"));
    tabelas.reduc = ProcuraTabela(&estado, QStringLiteral("TbGc_reduc"));
    verificacao.VerificaItem(estado.Natureza(), estado.TabelaItem(), tabelas);
}

// Header, taxpayer, the statements with their figures, trailer, all read
// from one snapshot of the data, each item loaded and computed once. The
// header carries the counts of `verificacao`, fed as the items load, or
// else the counts given.
void GeraArquivo(const QString& cpf, QIODevice& f, VerificacaoPorItem* verificacao, int erros, int avisos)
{
    const auto leitura = IniciaLeitura(DiretorioDados());
    const LeituraPorContribuinte porContribuinte(DiretorioDados());
    EscopoBens bens(cpf);
    MolduraArquivo moldura(cpf, f, QStringLiteral("EX"));
    GeracaoRegistros registros(cpf);
    if (verificacao) {
        registros.CarregaItens([verificacao](EstadoItem& e) { VerificaAoCarregar(*verificacao, e); });
        verificacao->Conclui();
        erros = verificacao->Pendencias().TotalErros();
        avisos = verificacao->Pendencias().TotalAvisos();
    } else {
        registros.CarregaItens();
    }
    moldura.Header().DefineContagens(erros, avisos);
    GravaLinha(moldura.Header());

    TRegContribu contribuinte(f, -1);
    contribuinte.CarregaDaTabela(moldura.Tabela());
    contribuinte.CalculaDerivados();
    GravaLinha(contribuinte);
    moldura.Trailler().ContaLinha(kTipoContribuinte);
    FechaTabela(moldura.Tabela());

    registros.Escreve(f, moldura.Trailler());

    moldura.GravaTrailler();
    if (leitura)
        leitura->confirma();
}

}  // namespace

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
                                    [&](QIODevice& f) { GeraArquivo(cpf, f, nullptr, erros, avisos); });
}

SituacaoExportacao ExportaContribuinte(const QString& cpf, const QString& diretorio)
{
    if (!CpfNomeiaArquivo(cpf))
        return SituacaoExportacao::NaoEncontrado;
    // The counts in the header come from the same snapshot as the lines:
    // the checks of each item run on its rows as the export loads it.
    const auto leitura = IniciaLeitura(DiretorioDados());
    TPendencias pendencias(cpf);
    VerificacaoPorItem verificacao(pendencias);
    if (!verificacao.Inicia())
        return SituacaoExportacao::NaoEncontrado;
    const bool gravado = GravaArquivoContribuinte(cpf, NomeArquivoExportacao(diretorio, cpf),
                                                  ArquivoSomenteLeitura::Substitui, [&](QIODevice& f) {
                                                      GeraArquivo(cpf, f, &verificacao, 0, 0);
                                                  }) == ResultadoGravacao::Continuar;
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
