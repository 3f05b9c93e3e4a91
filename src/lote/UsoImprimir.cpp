/*
 * Builds the name, usage and description shared by both `imprimir` commands. executa is left
 * empty, and each variant fills it in.
 */
#include "lote/ComandoLote.h"

ComandoLote UsoImprimir()
{
    ComandoLote comando;
    comando.nome = QStringLiteral("imprimir");
    comando.uso = QStringLiteral("imprimir CPF... [--darf] [--itens N,...] [--meses M,...] --pdf DIR");
    comando.descricao =
        QStringLiteral("grava em PDF os demonstrativos (ou os DARF) de cada CPF: CPF-DEMONSTRATIVO.pdf, CPF-DARF.pdf");
    comando.precisaDados = true;
    return comando;
}
