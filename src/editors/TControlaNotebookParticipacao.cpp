/*
 * Clears the switched-off pages of the participation editor. Page 1 deletes the item's quota rows.
 * Page 3 empties the instalment grid and deletes receipts of nature "3". Page 4 empties the three
 * tax fields of GC_PARTI. Its menu has four entries.
 */
#include "editors/TControlaNotebookParticipacao.h"

#include "store/LinhasItem.h"

TControlaNotebookParticipacao::TControlaNotebookParticipacao(QObject* dono, TControlaLinhas* linhas,
                                                             const QString& item, const QString& cpf)
    : TControlaNotebookMenu(dono, linhas, item, cpf, 4)
{ }

void TControlaNotebookParticipacao::LimpaDadosFichas(const ConjuntoFichas& paginas)
{
    if (paginas.Contem(1))
        ExcluiLinhasItem(TabelaDoDono(QStringLiteral("TbGc_quota")), Cpf, QStringLiteral(" "), NrItem);
    if (paginas.Contem(3))
        LimpaPrazo({"SgPrazo"}, QStringLiteral("3"));
    if (paginas.Contem(4))
        EsvaziaCampos(QStringLiteral("TbGc_parti"), {"VR_IMPOSTO", "VR_IMP_RENDA_FONTE", "VR_IMP_DEV_APOS_COMP"});
}
