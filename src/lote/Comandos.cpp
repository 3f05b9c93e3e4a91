/*
 * Gathers the batch commands into one list, built on the first call and kept for the program's
 * life. Its order is the order of the help text.
 */
#include "lote/ComandoLote.h"

// One line per command; each is defined in its own file.
ComandoLote ComandoCriarDados();
ComandoLote ComandoListar();
ComandoLote ComandoConsolidar();
ComandoLote ComandoVerificar();
ComandoLote ComandoCopiar();
ComandoLote ComandoRestaurar();
ComandoLote ComandoExportar();
ComandoLote ComandoImprimir();

const QList<ComandoLote>& ComandosLote()
{
    static const QList<ComandoLote> lista = {
        ComandoCriarDados(), ComandoListar(),    ComandoConsolidar(), ComandoVerificar(),
        ComandoCopiar(),     ComandoRestaurar(), ComandoExportar(),   ComandoImprimir(),
    };
    return lista;
}
