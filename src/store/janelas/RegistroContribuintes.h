#pragma once
// The commands of the taxpayer registry: create, pick and delete
// taxpayers, each through its dialog.
#include <QString>

class QWidget;

// The new-taxpayer dialog; the CPF stored, or empty when the user gave up.
QString NovoContribuinte(QWidget* pai = nullptr);

// The selection dialog; the CPF picked, or empty.
QString SelecionaContribuinte(QWidget* pai = nullptr);

// The deletion dialog; deletes what the user confirms.
void ExcluiContribuintes(QWidget* pai = nullptr);
