/*
 * Restores record files into the database, one taxpayer per file. RestauraArquivos walks the
 * chosen paths and RestauraArquivo handles each one: it loads the file into memory, checks it with
 * VerificaArquivo (which also gives the CPF), asks before replacing a taxpayer already stored, and
 * runs SubstituiContribuinte inside a Transacao that is confirmed only when SubstituiContribuinte
 * returns normally. SubstituiContribuinte deletes the statement rows, writes the taxpayer line
 * through RestauraContribuinte, and then writes the remaining lines through RestauraLinhas. Both
 * share one TTabela, which is reopened for each run of type codes, and both read from the same
 * device position. Every failure ends as ErroRegistro, ErroZelt or AbortoSilencioso, and
 * RestauraArquivo turns it into a SituacaoRestauracao.
 */
#include "records/Restauracao.h"

#include "records/ErroRegistro.h"
#include "records/TRegContribu.h"
#include "records/TiposRegistro.h"
#include "records/VerificacaoArquivo.h"
#include "shell/Configuracao.h"
#include "shell/GravacaoArquivo.h"
#include "shell/ServicoMensagens.h"
#include "shell/Textos.h"
#include "shell/ValidacaoDocumentos.h"
#include "store/AcessoTabelas.h"
#include "store/BancoDados.h"
#include "store/FiltroTabela.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

// Far above any file the program writes (at most a few thousand lines).
constexpr qint64 kTamanhoMaximoArquivo = 64LL * 1024 * 1024;
// Highest type code RestauraLinhas writes; a code above it, like a negative one, ends the loop as
// the trailer does.
constexpr int kUltimoTipoRestauravel = 69;
constexpr int kTamanhoCpf = 11;

// Whose copy a refused file is, as its name says: the CPF its name begins
// with, else the name itself (nothing in a refused file is trusted).
QString DonoDoArquivo(const QString& caminho)
{
    // Only the file name is used, so the folders of the path never appear in the message.
    const QString nome = QFileInfo(caminho).fileName();
    const QString cpf = nome.left(kTamanhoCpf);
    // A name whose first eleven characters are all digits is named by its formatted CPF; a shorter
    // name, or one with any other character there, is shown whole.
    if (cpf.size() == kTamanhoCpf && SoDigitos(cpf))
        return QStringLiteral("do CPF ") + FormataCpfCnpj(cpf);
    return QStringLiteral("do arquivo ") + nome;
}

// Only a regular file, and never more than the limit of it.
bool CarregaArquivo(const QString& caminho, QBuffer& conteudo, QString* motivo)
{
    QByteArray bytes;
    FalhaArquivo falha;
    // On failure the platform's reason goes to motivo and the buffer stays empty.
    if (!LeArquivoComum(caminho, kTamanhoMaximoArquivo, &bytes, &falha)) {
        *motivo = falha.descricao();
        return false;
    }
    // The whole file sits in memory, so the check and the restore read the same bytes even if the
    // file changes on disk in between.
    conteudo.setData(bytes);
    // A failure here leaves motivo empty, so the caller shows only its general text.
    return conteudo.open(QIODevice::ReadOnly);
}

bool ContribuinteExiste(const QString& cpf)
{
    TTabela contribu(QStringLiteral("TbContribu"));
    // CONTRIBU is filtered to the CPF, so any row at all means the taxpayer is stored.
    AbreTabelaFiltrada(contribu, QStringLiteral("CONTRIBU"), FiltroCpf(cpf), QStringLiteral("NR_CPF"));
    return !contribu.vazia();
}

bool ConfirmaSubstituicao(const QString& cpf)
{
    return PerguntaSimNao(QStringLiteral("Já existe o CPF ") + FormataCpfCnpj(cpf) +
                          QStringLiteral(" em sua base de dados. Caso você opte por restaurar a cópia de "
                                         "segurança, as informações relativas a ele serão substituídas. "
                                         "Deseja restaurar este CPF?"));
}

// Asked for each row that cannot be saved; only Yes lets the restore skip that line and go on.
bool ContinuaAposErro(const QString& tabela, const QString& cpf)
{
    PedidoMensagem p;
    p.tipo = TipoCaixa::Aviso;
    p.texto = QStringLiteral("Erro recuperando registro da tabela %1. Deseja continuar recuperando os dados do CPF %2?")
                  .arg(tabela, cpf);
    p.botoes = BotaoSim | BotaoNao;
    return ServicoMensagens::atual().mostra(p) == BotaoSim;
}

// Inside the caller's transaction, one statement per table.
void ExcluiDemonstrativos(const QString& cpf)
{
    // Walks the statement type codes from the last one down to the first, skipping any code that
    // has no table name.
    for (int tipo = kUltimoTipoDemonstrativo; tipo >= kPrimeiroTipoDemonstrativo; --tipo) {
        const QString nome = NomeTabelaDoTipo(tipo);
        if (!nome.isEmpty())
            ExcluiLinhas(nome, FiltroCpf(cpf));
    }
}

// The table of the code, showing none of its rows: the restore never looks
// at the rows it appends, so none is read back.
void AbreParaAcrescentar(TTabela& tabela, int tipo)
{
    // The table of the previous run is closed first. A code without a table name leaves the table
    // closed, and RestauraLinhas treats that as an unknown type.
    FechaTabela(tabela);
    const QString nome = NomeTabelaDoTipo(tipo);
    if (!nome.isEmpty())
        AbreTabelaParaAcrescentar(tabela, nome);
}

[[noreturn]] void FalhaRestauracao(const QString& cpf)
{
    FalhaRegistro(
        QStringLiteral("Arquivo não pode ser recuperado corretamente. Verifique se os dados do CPF %1 estão OK")
            .arg(cpf));
}

}  // namespace

TipoLinha RestauraContribuinte(QIODevice& arquivo, const QString& cpf, TTabela& tabela)
{
    // Opens CONTRIBU for this CPF, so the table shows the taxpayer's stored row when there is one.
    AbreTabelaDoTipo(tabela, cpf, kTipoContribuinte);
    TRegContribu registro(arquivo, 0);
    registro.LePrimeiro();
    if (registro.FimDeArquivo()) {
        MostraErro(
            QStringLiteral("Erro restaurando a tabela principal. Os dados do CPF %1 não foram restaurados.").arg(cpf));
        Aborta();
    }
    // A new taxpayer gets a fresh row. For an existing one, every field that is not computed is
    // cleared, so a field the file leaves blank does not keep its old value.
    if (tabela.vazia()) {
        tabela.acrescenta();
    } else {
        tabela.edita();
        for (TCampo* campo : tabela.campos())
            if (!campo->calculado())
                campo->limpa();
    }
    registro.GravaNaTabela(tabela);
    try {
        tabela.grava();
    } catch (const ErroZelt& e) {
        // The pending edit is dropped and the message shown here. The rethrow as ErroRegistro lets
        // RestauraArquivo end quietly without showing the message twice.
        tabela.cancela();
        MostraErro(QStringLiteral("Erro recuperando registro da tabela %1. Os dados do CPF %2 não foram recuperados.")
                       .arg(tabela.nomeTabela(), cpf));
        throw ErroRegistro(e.texto());
    }
    // The type of the line after the taxpayer's, where RestauraLinhas starts.
    return registro.ProximoTipo();
}

void RestauraLinhas(QIODevice& arquivo, const QString& cpf, TTabela& tabela, TipoLinha linha)
{
    try {
        // Each pass handles one run of lines with the same code. The loop ends at the trailer or
        // at a code outside 0 to kUltimoTipoRestauravel.
        for (int tipo = CodigoDoTipo(linha.codigo); !linha.fim && tipo >= 0 && tipo <= kUltimoTipoRestauravel;
             tipo = CodigoDoTipo(linha.codigo)) {
            AbreParaAcrescentar(tabela, tipo);
            // One record object serves the whole run and is placed at the run's first line.
            const auto registro = CriaRegistro(tipo, arquivo, linha.posicao);
            if (!registro || tabela.nomeTabela().isEmpty())
                throw ErroZelt(QStringLiteral("Registro de tipo desconhecido: ") + linha.codigo);
            // Copied because linha is replaced inside the inner loop.
            const QString codigo = linha.codigo;
            // For the codes 61, 61, 65, the 61 record writes two rows, then the outer loop reopens
            // the table for 65.
            while (!linha.fim && linha.codigo == codigo) {
                registro->LeLinha();
                tabela.acrescenta();
                registro->GravaNaTabela(tabela);
                try {
                    tabela.grava();
                } catch (const ErroZelt&) {
                    // Yes cancels just this row; No rethrows to the outer handler.
                    tabela.cancela();
                    if (!ContinuaAposErro(tabela.nomeTabela(), cpf))
                        throw;
                }
                // Reached on both paths, so a skipped line still moves the reading on instead of
                // being read again.
                linha = registro->ProximoTipo();
            }
        }
    } catch (const ErroZelt&) {
        FalhaRestauracao(cpf);
    } catch (const AbortoSilencioso&) {
        FalhaRestauracao(cpf);
    }
}

void SubstituiContribuinte(QIODevice& arquivo, const QString& cpf)
{
    // The old statement rows go first, so the restored lines replace them rather than add to them;
    // the taxpayer row itself is updated in place.
    ExcluiDemonstrativos(cpf);
    TTabela tabela(QStringLiteral("Tabela"));
    // RestauraContribuinte runs before RestauraLinhas starts, and its result is the line
    // RestauraLinhas begins from.
    RestauraLinhas(arquivo, cpf, tabela, RestauraContribuinte(arquivo, cpf, tabela));
    FechaTabela(tabela);
}

SituacaoRestauracao RestauraArquivo(const QString& caminho)
{
    QBuffer conteudo;
    QString cpf;
    QString motivo;
    // Short-circuit: VerificaArquivo only sees content that was loaded, and it fills cpf for the
    // steps below.
    if (!CarregaArquivo(caminho, conteudo, &motivo) || !VerificaArquivo(conteudo, &cpf, &motivo)) {
        const QString texto = QStringLiteral("Houve problemas durante a leitura da cópia de segurança %1. "
                                             "Verifique-a e tente restaurar novamente.")
                                  .arg(DonoDoArquivo(caminho));
        // The specific reason, when there is one, goes on its own line under the general text.
        MostraErro(motivo.isEmpty() ? texto : texto + u'\n' + motivo);
        return SituacaoRestauracao::Recusado;
    }
    try {
        // A stored taxpayer and a No gives Mantido, before the transaction starts and with nothing
        // touched.
        if (ContribuinteExiste(cpf) && !ConfirmaSubstituicao(cpf))
            return SituacaoRestauracao::Mantido;
        // Old rows go and new rows come together, or not at all.
        Transacao transacao(DiretorioDados());
        SubstituiContribuinte(conteudo, cpf);
        transacao.confirma();
        return SituacaoRestauracao::Restaurado;
    } catch (const ErroRegistro&) {
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    } catch (const AbortoSilencioso&) { }
    return SituacaoRestauracao::Interrompido;
}

QList<SituacaoRestauracao> RestauraArquivos(const QStringList& caminhos, const std::function<void(int)>& restaurado)
{
    QList<SituacaoRestauracao> situacoes;
    if (caminhos.isEmpty()) {
        MostraInformacao(QStringLiteral("Selecione pelo menos uma declaração."));
        return situacoes;
    }
    // banco lives until the function returns, across every file of the list.
    const auto banco = BancoDados::mantem(DiretorioDados());
    for (const QString& caminho : caminhos) {
        situacoes << RestauraArquivo(caminho);
        // The index matches the path's position, because each handled path adds exactly one entry;
        // a restored third file gives 2.
        if (restaurado && situacoes.last() == SituacaoRestauracao::Restaurado)
            restaurado(int(situacoes.size()) - 1);
        // Mantido does not stop the walk; the files after a refused or interrupted one are not
        // handled.
        if (situacoes.last() == SituacaoRestauracao::Recusado || situacoes.last() == SituacaoRestauracao::Interrompido)
            return situacoes;
    }
    if (situacoes.contains(SituacaoRestauracao::Restaurado))
        MostraInformacao(QStringLiteral("Restauração realizada com sucesso"));
    return situacoes;
}
