#pragma once
// Messages of the record files on the command line: every box is written
// to the given stream (standard error) and questions are answered without
// anyone at the keyboard — by `responde` when it gives an answer, else the
// cautious one: No, or Cancel, or OK. Installed while the object lives.
#include "shell/ServicoMensagens.h"

#include <QTextStream>
#include <functional>
#include <optional>

class ServicoMensagensLote : public ServicoMensagens {
public:
    using Respostas = std::function<std::optional<int>(const PedidoMensagem&)>;

    explicit ServicoMensagensLote(QTextStream& saida, Respostas responde = {});
    ~ServicoMensagensLote() override;
    ServicoMensagensLote(const ServicoMensagensLote&) = delete;
    ServicoMensagensLote& operator=(const ServicoMensagensLote&) = delete;

    int mostra(const PedidoMensagem& pedido) override;

private:
    QTextStream& saida_;
    Respostas responde_;
};
