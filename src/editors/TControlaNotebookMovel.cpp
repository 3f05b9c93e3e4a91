/*
 * Clears the switched-off pages of the movable-goods editor. Page 2 empties the instalment grid
 * and deletes receipts of nature "2". Page 3 empties the tax field. Its menu has three entries.
 */
#include "editors/TControlaNotebookMovel.h"

TControlaNotebookMovel::TControlaNotebookMovel(QObject* dono, TControlaLinhas* linhas, const QString& item,
                                               const QString& cpf)
    : TControlaNotebookMenu(dono, linhas, item, cpf, 3)
{ }

void TControlaNotebookMovel::LimpaDadosFichas(const ConjuntoFichas& paginas)
{
    if (paginas.Contem(2))
        LimpaPrazo({"SgPrazo"}, QStringLiteral("2"));
    if (paginas.Contem(3))
        EsvaziaCampos(QStringLiteral("TbGc_apura"), {"VR_IMPOSTO"});
}
