#pragma once
// A field the user must fill before leaving the identification page of a
// statement, with what he is told when it is missing. Each kind of item
// lists its own in the order they are checked (EstadoItem::CamposExigidos).
#include "shell/Mensagens.h"

#include <QList>
#include <QString>

#include <functional>

struct CampoExigido {
    // The field, of the item row or of the values row; the editor sends the
    // user back to it.
    QString campo;
    // The coded message, or, when `erro` is not empty, an error box of that
    // text.
    CodigoMensagem codigo{};
    QString erro;
    // Required only for a sale of 2010.
    bool soVenda2010 = false;
    // Whether the field is as it must be; by default, filled (not blank).
    std::function<bool()> aceito;
};

// The identification page of real estate and movable goods: the buyer's
// name, the goods, the operation, both dates, the sale value of a 2010 sale
// (missing: `faltaValor`) and the instalment answer.
QList<CampoExigido> CamposExigidosDoBem(CodigoMensagem faltaValor);
