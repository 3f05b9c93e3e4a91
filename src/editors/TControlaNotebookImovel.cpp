/*
 * Clears the switched-off pages of the real-estate editor. Page 2 deletes the item's reduction
 * rows. Page 3 empties both instalment grids and deletes receipts of nature "1". Page 4 empties
 * the tax and reinvestment fields. Its menu has four entries.
 */
#include "editors/TControlaNotebookImovel.h"

#include "store/LinhasItem.h"

TControlaNotebookImovel::TControlaNotebookImovel(QObject* dono, TControlaLinhas* linhas, const QString& item,
                                                 const QString& cpf)
    : TControlaNotebookMenu(dono, linhas, item, cpf, 4)
{ }

void TControlaNotebookImovel::LimpaDadosFichas(const ConjuntoFichas& paginas)
{
    if (paginas.Contem(2))
        ExcluiLinhasItem(TabelaDoDono(QStringLiteral("TbGc_reduc")), Cpf, QStringLiteral(" "), NrItem);
    if (paginas.Contem(3))
        LimpaPrazo({"SgPrazo", "sgPrazoMP252"}, QStringLiteral("1"));
    if (paginas.Contem(4))
        EsvaziaCampos(QStringLiteral("TbGc_apura"), {"VR_IMPOSTO", "VR_APLICA"});
}
