/*
 * Records each request, then answers with the next queued response. With the queue empty it uses
 * the box's default button, else the first offered button in a fixed order starting with OK.
 */
#include "MensagensGravadas.h"

int MensagensGravadas::mostra(const PedidoMensagem& pedido)
{
    mostradas.append(pedido);
    if (!respostas.isEmpty())
        return respostas.dequeue();
    if (pedido.botaoPadrao != BotaoNenhum)
        return pedido.botaoPadrao;
    for (int b : {BotaoOk, BotaoSim, BotaoContinuar, BotaoRepetir, BotaoNao, BotaoCancelar})
        if (pedido.botoes & b)
            return b;
    return BotaoOk;
}

QStringList MensagensGravadas::textos() const
{
    QStringList r;
    for (const auto& m : mostradas)
        r << m.texto;
    return r;
}
