#pragma once
// The message boxes of the typist: every box takes its default answer (OK,
// "Sim" to closing the taxpayer before a command) but the offer of the
// average-cost spreadsheet, which the typist declines, as it types the unit
// cost itself. The warnings and errors shown are what went wrong.
#include "MensagensGravadas.h"

#include <QStringList>

class MensagensDigitador : public MensagensGravadas {
public:
    int mostra(const PedidoMensagem& pedido) override
    {
        if (pedido.titulo == QStringLiteral("Custo Médio Unitário de Aquisição")) {
            mostradas.append(pedido);
            return BotaoNao;
        }
        return MensagensGravadas::mostra(pedido);
    }

    QStringList avisos() const
    {
        QStringList r;
        for (const PedidoMensagem& m : mostradas)
            if (m.tipo == TipoCaixa::Aviso || m.tipo == TipoCaixa::Erro)
                r << m.texto;
        return r;
    }
};
