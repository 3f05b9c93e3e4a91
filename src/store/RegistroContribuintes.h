#pragma once
// The one open taxpayer and the commands of the registry: create, pick,
// delete, open and close taxpayers.
#include <QString>

class QWidget;

// The open taxpayer's CPF; empty when none is open.
QString CpfAberto();

// The new-taxpayer dialog; the CPF stored, or empty when the user gave up.
QString NovoContribuinte(QWidget* pai = nullptr);

// The selection dialog; the CPF picked, or empty.
QString SelecionaContribuinte(QWidget* pai = nullptr);

// The deletion dialog; deletes what the user confirms.
void ExcluiContribuintes(QWidget* pai = nullptr);

// Makes the CPF the open taxpayer: main window reduced and its taxpayer
// commands on, the asset list shown. ErroZelt with MsgCpfInvalido for an
// invalid CPF, ErroBanco with MsgCpfNaoCadastrado for one not registered; when the
// asset list cannot open, the taxpayer is closed again and the failure
// goes on.
void AbreContribuinte(const QString& cpf);

// Closes the open taxpayer (the asset list with it) and frees the engine's
// collections; also puts the main window back when none was open.
void FechaContribuinte();

// True while FechaContribuinte runs.
bool FechandoContribuinte();

// Makes the CPF open again after a close that failed half-way, without the
// checks and without reopening the asset list.
void RestauraContribuinte(const QString& cpf);
