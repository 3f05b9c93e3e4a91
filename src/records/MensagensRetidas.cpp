/*
 * Installs itself as the message service for its lifetime and restores the previous one on
 * destruction; held boxes leave only through Retira or ahead of a box it does not hold.
 */
#include "records/MensagensRetidas.h"

#include <utility>

MensagensRetidas::MensagensRetidas() : anterior_(ServicoMensagens::atual()) { ServicoMensagens::instala(this); }

MensagensRetidas::~MensagensRetidas() { ServicoMensagens::instala(&anterior_); }

int MensagensRetidas::mostra(const PedidoMensagem& pedido)
{
    // Only a lone OK that asks nothing is held, and its caller gets OK at once as if the user had
    // pressed it.
    if (pedido.botoes == BotaoOk && pedido.tipo != TipoCaixa::Pergunta) {
        retidas_.append(pedido);
        return BotaoOk;
    }
    for (const PedidoMensagem& p : Retira())
        anterior_.mostra(p);
    return anterior_.mostra(pedido);
}

QList<PedidoMensagem> MensagensRetidas::Retira() { return std::exchange(retidas_, {}); }
