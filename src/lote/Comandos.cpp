#include "lote/ComandoLote.h"

// One line per command; each is defined in its own file.
ComandoLote ComandoCriarDados();

const QList<ComandoLote>& ComandosLote()
{
    static const QList<ComandoLote> lista = {
        ComandoCriarDados(),
    };
    return lista;
}
