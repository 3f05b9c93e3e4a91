#pragma once
// Message service for tests: records every box and answers from a queue.
// With the queue empty it takes the box's default answer.
#include "shell/ServicoMensagens.h"

#include <QList>
#include <QQueue>

class MensagensGravadas : public ServicoMensagens {
public:
    MensagensGravadas() { ServicoMensagens::instala(this); }
    ~MensagensGravadas() override { ServicoMensagens::instala(nullptr); }

    int mostra(const PedidoMensagem& pedido) override;

    void responde(int botao) { respostas.enqueue(botao); }
    QStringList textos() const;
    void limpa() { mostradas.clear(); }

    QList<PedidoMensagem> mostradas;
    QQueue<int> respostas;
};
