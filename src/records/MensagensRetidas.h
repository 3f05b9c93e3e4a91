#pragma once
// Boxes held back while lines are made ahead of lines that go before them
// in the file: what the making of a line shows comes when the line's turn
// comes, after what the lines before it show. Installed for its scope; a
// box that asks something goes through at once, after those held.
#include "shell/ServicoMensagens.h"

#include <QList>

class MensagensRetidas : public ServicoMensagens {
public:
    MensagensRetidas();
    ~MensagensRetidas() override;
    MensagensRetidas(const MensagensRetidas&) = delete;
    MensagensRetidas& operator=(const MensagensRetidas&) = delete;

    int mostra(const PedidoMensagem& pedido) override;
    // The boxes held so far, which are no longer held here.
    QList<PedidoMensagem> Retira();

private:
    ServicoMensagens& anterior_;
    QList<PedidoMensagem> retidas_;
};
