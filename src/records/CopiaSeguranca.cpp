#include "records/CopiaSeguranca.h"

#include "records/EscopoHashArquivo.h"
#include "records/ErroRegistro.h"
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

#include <QDir>

namespace {

constexpr int kTamanhoCpf = 11;

void GravaLinha(TRegistroGeracao& registro)
{
    registro.CalculaControle();
    registro.Acrescenta();
}

// Header, taxpayer, every statement row, trailer; then the file is saved.
void EscreveCopia(const QString& cpf, TArquivoGravacao& arquivo)
{
    EscopoHashArquivo hash;
    QIODevice& f = arquivo.Dispositivo();
    TTabela tabela(QStringLiteral("Tabela"));
    AbreTabelaDoTipo(tabela, cpf, kTipoContribuinte);
    if (tabela.vazia())
        FalhaRegistro(QStringLiteral("Contribuinte %1 não encontrado").arg(FormataCpfCnpj(cpf)));

    TRegHeader header(f, -1);
    TRegTrailler trailler(f, -1);
    header.CarregaDaTabela(tabela);
    header.AtribuiTexto(QStringLiteral("CD_FINALIDADE"), QStringLiteral("BK"));
    GravaLinha(header);

    TRegContribu contribuinte(f, -1);
    contribuinte.CarregaDaTabela(tabela);
    GravaLinha(contribuinte);

    for (int tipo = kPrimeiroTipoDemonstrativo; tipo <= kUltimoTipoDemonstrativo; ++tipo) {
        AbreTabelaDoTipo(tabela, cpf, tipo);
        if (tabela.nomeTabela().isEmpty())
            continue;
        const auto registro = CriaRegistro(tipo, f, -1);
        for (tabela.primeiro(); !tabela.fim(); tabela.proximo()) {
            registro->CarregaDaTabela(tabela);
            GravaLinha(*registro);
        }
    }
    FechaTabela(tabela);

    trailler.AtribuiNumero(QStringLiteral("NR_CPF"), cpf.toDouble());
    trailler.AtribuiNumero(QStringLiteral("NR_HASH"), HashArquivo->ObtemHash());
    GravaLinha(trailler);
    // The platform's own reason means little to the user: the failure
    // message that follows names the file.
    if (!arquivo.Conclui())
        Aborta();
}

// True when written; otherwise the reason was shown.
bool TentaEscrever(const QString& cpf, TArquivoGravacao& arquivo)
{
    try {
        EscreveCopia(cpf, arquivo);
        return true;
    } catch (const ErroRegistro&) {
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    } catch (const AbortoSilencioso&) {
    }
    return false;
}

} // namespace

QString NomeArquivoCopia(const QString& diretorio, const QString& cpf)
{
    return QDir(diretorio).filePath(cpf + QStringLiteral("-ZELT-2010-2010-COPIA-SEG.DBK"));
}

ResultadoGravacao GravaCopiaSeguranca(const QString& cpf, const QString& diretorio)
{
    // The CPF names the file: nothing but its eleven digits may reach the path.
    if (cpf.size() != kTamanhoCpf || !SoDigitos(cpf)) {
        MostraErro(QStringLiteral("CPF inválido: ") + cpf);
        return ResultadoGravacao::Parar;
    }
    TArquivoGravacao arquivo(NomeArquivoCopia(diretorio, cpf));
    if (!arquivo.SomenteLeitura()) {
        if (arquivo.EspacoInsuficiente()) {
            if (PerguntaDiscoCheio() == ResultadoGravacao::Repetir)
                return ResultadoGravacao::Repetir;
        } else if (TentaEscrever(cpf, arquivo)) {
            return ResultadoGravacao::Continuar;
        }
    }
    AvisaArquivoNaoSalvo(arquivo.NomeExibido());
    return ResultadoGravacao::Parar;
}

bool GravaCopias(const QStringList& cpfs, const QString& diretorio)
{
    bool parado = false;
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
