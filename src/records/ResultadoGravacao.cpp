#include "records/ResultadoGravacao.h"

#include "records/ErroRegistro.h"
#include "records/TArquivoGravacao.h"
#include "shell/ServicoMensagens.h"
#include "shell/ValidacaoDocumentos.h"

#include <QFile>

namespace {

constexpr int kTamanhoCpf = 11;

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
bool TentaEscrever(TArquivoGravacao& arquivo, ArquivoSomenteLeitura somenteLeitura,
                   const std::function<void(QIODevice&)>& preenche)
{
    try {
        preenche(arquivo.Dispositivo());
        // The platform's own reason means little to the user: the failure
        // message that follows names the file.
        return somenteLeitura == ArquivoSomenteLeitura::Substitui ? SalvaSobreSomenteLeitura(arquivo)
                                                                  : arquivo.Conclui();
    } catch (const ErroRegistro&) {
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    } catch (const AbortoSilencioso&) {
    }
    return false;
}

} // namespace

ResultadoGravacao PerguntaDiscoCheio()
{
    PedidoMensagem p;
    p.tipo = TipoCaixa::Erro;
    p.texto = QStringLiteral("Disco cheio, coloque outro no drive");
    p.botoes = BotaoOk | BotaoCancelar;
    return ServicoMensagens::atual().mostra(p) == BotaoOk ? ResultadoGravacao::Repetir : ResultadoGravacao::Parar;
}

void AvisaArquivoNaoSalvo(const QString& nomeExibido)
{
    MostraErro(QStringLiteral("Arquivo ") + nomeExibido + QStringLiteral(" não pôde ser salvo"));
}

bool CpfNomeiaArquivo(const QString& cpf)
{
    return cpf.size() == kTamanhoCpf && SoDigitos(cpf);
}

ResultadoGravacao GravaArquivoContribuinte(const QString& cpf, const QString& nome, ArquivoSomenteLeitura somenteLeitura,
                                           const std::function<void(QIODevice&)>& preenche)
{
    if (!CpfNomeiaArquivo(cpf)) {
        MostraErro(QStringLiteral("CPF inválido: ") + cpf);
        return ResultadoGravacao::Parar;
    }
    TArquivoGravacao arquivo(nome);
    if (somenteLeitura == ArquivoSomenteLeitura::Mantem && arquivo.SomenteLeitura()) {
        // Kept as it is: only the closing message.
    } else if (arquivo.EspacoInsuficiente()) {
        if (PerguntaDiscoCheio() == ResultadoGravacao::Repetir)
            return ResultadoGravacao::Repetir;
    } else if (TentaEscrever(arquivo, somenteLeitura, preenche)) {
        return ResultadoGravacao::Continuar;
    }
    AvisaArquivoNaoSalvo(arquivo.NomeExibido());
    return ResultadoGravacao::Parar;
}
