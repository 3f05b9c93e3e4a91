/*
 * Writes one taxpayer's record file and asks the user what to do when that fails.
 * GravaArquivoContribuinte first checks that the CPF can name the file, then checks for a
 * read-only file and for free space. After that, Preenche runs the caller's writer into the
 * in-memory TArquivoGravacao, and Conclui saves the lines to disk. A disk found full, before
 * writing or while saving, asks PerguntaDiscoCheio, whose OK gives Repetir. Every other failure
 * ends in AvisaArquivoNaoSalvo and Parar.
 */
#include "records/ResultadoGravacao.h"

#include "records/ErroRegistro.h"
#include "records/TArquivoGravacao.h"
#include "shell/ServicoMensagens.h"
#include "shell/ValidacaoDocumentos.h"

namespace {

constexpr int kTamanhoCpf = 11;

// True when the lines were made; otherwise the reason was shown.
bool Preenche(TArquivoGravacao& arquivo, const std::function<void(QIODevice&)>& preenche)
{
    // ErroRegistro was already shown and AbortoSilencioso shows nothing, so only ErroZelt is shown
    // here.
    try {
        preenche(arquivo.Dispositivo());
        return true;
    } catch (const ErroRegistro&) {
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    } catch (const AbortoSilencioso&) { }
    return false;
}

}  // namespace

ResultadoGravacao PerguntaDiscoCheio()
{
    PedidoMensagem p;
    p.tipo = TipoCaixa::Erro;
    p.texto = QStringLiteral("Disco cheio, coloque outro no drive");
    p.botoes = BotaoOk | BotaoCancelar;
    // Any answer other than OK, such as closing the box, gives Parar.
    return ServicoMensagens::atual().mostra(p) == BotaoOk ? ResultadoGravacao::Repetir : ResultadoGravacao::Parar;
}

void AvisaArquivoNaoSalvo(const QString& nomeExibido, const QString& motivo)
{
    const QString texto = QStringLiteral("Arquivo ") + nomeExibido + QStringLiteral(" não pôde ser salvo");
    MostraErro(motivo.isEmpty() ? texto : texto + QStringLiteral(": ") + motivo);
}

bool CpfNomeiaArquivo(const QString& cpf) { return cpf.size() == kTamanhoCpf && SoDigitos(cpf); }

ResultadoGravacao GravaArquivoContribuinte(const QString& cpf, const QString& nome,
                                           ArquivoSomenteLeitura somenteLeitura,
                                           const std::function<void(QIODevice&)>& preenche)
{
    // Checked before the file object is built, so a CPF that is not eleven digits never reaches a
    // file name.
    if (!CpfNomeiaArquivo(cpf)) {
        MostraErro(QStringLiteral("CPF inválido: ") + cpf);
        return ResultadoGravacao::Parar;
    }
    TArquivoGravacao arquivo(nome);
    QString motivo;  // empty when the user already saw why
    // Only the backup keeps a read-only file; with Substitui the check is skipped and the file is
    // replaced.
    if (somenteLeitura == ArquivoSomenteLeitura::Mantem && arquivo.SomenteLeitura()) {
        motivo = QStringLiteral("o arquivo existente é somente leitura");
    } else if (arquivo.EspacoInsuficiente()) {
        // Cancel falls through with an empty motivo, so the final notice carries no reason.
        if (PerguntaDiscoCheio() == ResultadoGravacao::Repetir)
            return ResultadoGravacao::Repetir;
    } else if (Preenche(arquivo, preenche)) {
        FalhaArquivo falha;
        if (arquivo.Conclui(&falha))
            return ResultadoGravacao::Continuar;
        // A disk that fills up while saving asks the same question; any other refusal passes its
        // reason on to the notice.
        if (!falha.discoCheio())
            motivo = falha.descricao();
        else if (PerguntaDiscoCheio() == ResultadoGravacao::Repetir)
            return ResultadoGravacao::Repetir;
    }
    AvisaArquivoNaoSalvo(arquivo.NomeExibido(), motivo);
    return ResultadoGravacao::Parar;
}
