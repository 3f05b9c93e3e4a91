#include "records/ResultadoGravacao.h"

#include "shell/ServicoMensagens.h"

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
