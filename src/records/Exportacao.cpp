#include "records/Exportacao.h"

#include "engine/Bens.h"
#include "records/EscopoHashArquivo.h"
#include "records/ErroRegistro.h"
#include "records/GeraRegistros.h"
#include "records/TArquivoGravacao.h"
#include "records/TOldHash.h"
#include "records/TRegContribu.h"
#include "records/TRegHeader.h"
#include "records/TRegTrailler.h"
#include "records/TiposRegistro.h"
#include "shell/ServicoMensagens.h"
#include "shell/Textos.h"
#include "shell/ValidacaoDocumentos.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"
#include "verify/VerificaPendencias.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

constexpr int kTamanhoCpf = 11;
const QString kPastaExporta = QStringLiteral("exporta");

bool CpfDoNome(const QString& cpf)
{
    return cpf.size() == kTamanhoCpf && SoDigitos(cpf);
}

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

void GravaLinha(TRegistroGeracao& registro)
{
    registro.CalculaControle();
    registro.Acrescenta();
}

// Header, taxpayer, the statements with their figures, trailer.
void GeraArquivo(const QString& cpf, QIODevice& f, int erros, int avisos)
{
    EscopoBens bens(cpf);
    EscopoHashArquivo hash;
    TTabela tabela(QStringLiteral("Tabela"));
    AbreTabelaDoTipo(tabela, cpf, kTipoContribuinte);
    if (tabela.vazia())
        FalhaRegistro(QStringLiteral("Contribuinte %1 não encontrado").arg(FormataCpfCnpj(cpf)));

    TRegHeader header(f, -1);
    TRegTrailler trailler(f, -1);
    header.CarregaDaTabela(tabela);
    header.AtribuiTexto(QStringLiteral("CD_FINALIDADE"), QStringLiteral("EX"));
    header.DefineContagens(erros, avisos);
    GravaLinha(header);

    TRegContribu contribuinte(f, -1);
    contribuinte.CarregaDaTabela(tabela);
    contribuinte.CalculaDerivados();
    GravaLinha(contribuinte);
    trailler.ContaLinha(kTipoContribuinte);
    FechaTabela(tabela);

    GeraRegistros(cpf, f, trailler);

    trailler.AtribuiNumero(QStringLiteral("NR_CPF"), cpf.toDouble());
    trailler.AtribuiNumero(QStringLiteral("NR_HASH"), HashArquivo->ObtemHash());
    GravaLinha(trailler);
}

// The export replaces a read-only file as the user's system would clear
// its read-only mark; the mark comes back when the file cannot be saved.
bool SalvaSobreSomenteLeitura(TArquivoGravacao& arquivo)
{
    if (!arquivo.SomenteLeitura())
        return arquivo.Conclui();
    const QFile::Permissions antes = QFile::permissions(arquivo.Nome());
    if (!QFile::setPermissions(arquivo.Nome(), antes | QFile::WriteOwner))
        return false;
    if (arquivo.Conclui())
        return true;
    QFile::setPermissions(arquivo.Nome(), antes);
    return false;
}

// True when written; otherwise the reason was shown.
bool TentaEscrever(const QString& cpf, TArquivoGravacao& arquivo, int erros, int avisos)
{
    try {
        GeraArquivo(cpf, arquivo.Dispositivo(), erros, avisos);
        // The platform's own reason means little to the user: the failure
        // message that follows names the file.
        return SalvaSobreSomenteLeitura(arquivo);
    } catch (const ErroRegistro&) {
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    } catch (const AbortoSilencioso&) {
    }
    return false;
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
    return programa.filePath(kPastaExporta);
}

QString DiretorioInicialExportacao()
{
    const QString exporta = DiretorioExportaPrograma();
    return QDir(exporta).exists() ? exporta : QCoreApplication::applicationDirPath();
}

ResultadoGravacao GravaExportacao(const QString& cpf, const QString& diretorio, int erros, int avisos)
{
    // The CPF names the file: nothing but its eleven digits may reach the path.
    if (!CpfDoNome(cpf)) {
        MostraErro(QStringLiteral("CPF inválido: ") + cpf);
        return ResultadoGravacao::Parar;
    }
    TArquivoGravacao arquivo(NomeArquivoExportacao(diretorio, cpf));
    if (arquivo.EspacoInsuficiente()) {
        if (PerguntaDiscoCheio() == ResultadoGravacao::Repetir)
            return ResultadoGravacao::Repetir;
    } else if (TentaEscrever(cpf, arquivo, erros, avisos)) {
        return ResultadoGravacao::Continuar;
    }
    AvisaArquivoNaoSalvo(arquivo.NomeExibido());
    return ResultadoGravacao::Parar;
}

SituacaoExportacao ExportaContribuinte(const QString& cpf, const QString& diretorio)
{
    if (!CpfDoNome(cpf))
        return SituacaoExportacao::NaoEncontrado;
    const ResultadoVerificacao verificacao = VerificaPendencias(cpf, false);
    if (verificacao.codigo == ContribuinteInexistente)
        return SituacaoExportacao::NaoEncontrado;
    return GravaExportacao(cpf, diretorio, verificacao.erros, verificacao.avisos) == ResultadoGravacao::Continuar
        ? SituacaoExportacao::Gravado
        : SituacaoExportacao::NaoGravado;
}
