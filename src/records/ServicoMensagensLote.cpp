/*
 * Answers message boxes without a user. Constructing the service installs it, and destroying it
 * installs nullptr. mostra takes the answer from responde_ when it gives one, else the most
 * cautious button offered, then writes the text and that button's name to the stream.
 */
#include "records/ServicoMensagensLote.h"

namespace {

int RespostaCautelosa(int botoes)
{
    // Checked in this order, so Yes with No gives No, and OK with Cancel gives Cancel.
    for (int b : {BotaoNao, BotaoCancelar, BotaoParar, BotaoOk})
        if (botoes & b)
            return b;
    return BotaoOk;
}

QString NomeBotao(int botao)
{
    switch (botao) {
    case BotaoSim: return QStringLiteral("Sim");
    case BotaoNao: return QStringLiteral("Não");
    case BotaoCancelar: return QStringLiteral("Cancelar");
    case BotaoParar: return QStringLiteral("Parar");
    default: return QStringLiteral("OK");
    }
}

}  // namespace

ServicoMensagensLote::ServicoMensagensLote(QTextStream& saida, Respostas responde)
    : saida_(saida), responde_(std::move(responde))
{
    ServicoMensagens::instala(this);
}

ServicoMensagensLote::~ServicoMensagensLote() { ServicoMensagens::instala(nullptr); }

int ServicoMensagensLote::mostra(const PedidoMensagem& pedido)
{
    std::optional<int> resposta;
    if (responde_)
        resposta = responde_(pedido);
    const int botao = resposta.value_or(RespostaCautelosa(pedido.botoes));
    saida_ << pedido.texto;
    // A box offering only OK or Help is plain information, so no answer is printed for it.
    if (pedido.botoes & ~(BotaoOk | BotaoAjuda))
        saida_ << " [" << NomeBotao(botao) << "]";
    saida_ << "\n";
    // Flushed at once so each message appears before any later output.
    saida_.flush();
    return botao;
}
