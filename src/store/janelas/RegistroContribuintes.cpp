/*
 * Each registry command builds its dialog on the stack, loads it, centres it and runs it modally.
 * Results are read before the dialog is destroyed on return.
 */
#include "store/janelas/RegistroContribuintes.h"

#include "shell/janelas/comum/CentraNaTela.h"
#include "store/janelas/TFoDialExcl.h"
#include "store/janelas/TFoDialNew.h"
#include "store/janelas/TFoDialOpen.h"

QString NovoContribuinte(QWidget* pai)
{
    TFoDialNew dialogo(pai);
    dialogo.AbreContribu();
    CentraNaTela(&dialogo);
    // CpfGravado stays empty unless OK stored a row.
    return dialogo.exec() == QDialog::Accepted ? dialogo.CpfGravado() : QString();
}

QString SelecionaContribuinte(QWidget* pai)
{
    TFoDialOpen dialogo(pai);
    dialogo.CarregaContribuintes();
    CentraNaTela(&dialogo);
    return dialogo.exec() == QDialog::Accepted ? dialogo.CpfSelecionado() : QString();
}

void ExcluiContribuintes(QWidget* pai)
{
    TFoDialExcl dialogo(pai);
    dialogo.CarregaContribuintes();
    CentraNaTela(&dialogo);
    dialogo.exec();
}
