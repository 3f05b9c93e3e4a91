#include "lote/ComandoLote.h"

// One line per command; each is defined in its own file.
ComandoLote ComandoCriarDados();
ComandoLote ComandoListar();
ComandoLote ComandoConsolidar();

const QList<ComandoLote>& ComandosLote()
{
    static const QList<ComandoLote> lista = {
        ComandoCriarDados(),
        ComandoListar(),
        ComandoConsolidar(),
    };
    return lista;
}
