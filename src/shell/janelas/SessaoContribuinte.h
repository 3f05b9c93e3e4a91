#pragma once
// The one open taxpayer: opening and closing it, and the asset list window
// that lives while it is open. The main window shows its state; the asset
// list asks here, through its signals, to close the taxpayer.
#include <QString>

class TFoAbGanho;

// The open taxpayer's CPF; empty when none is open.
QString CpfAberto();

// Makes the CPF the open taxpayer: the core's part first
// (PreparaAberturaContribuinte: the CPF checked, the items a crash left
// half-made removed), then main window reduced and its taxpayer commands
// on, the asset list shown. ErroZelt with MsgCpfInvalido for an invalid
// CPF, ErroBanco with MsgCpfNaoCadastrado for one not registered; when the
// asset list cannot open, the taxpayer is closed again and the failure
// goes on.
void AbreContribuinte(const QString& cpf);

// Closes the open taxpayer (the asset list with it) and frees the engine's
// collections; also puts the main window back when none was open. An
// editor open over the list closes first as its "&Sair" does (writing
// what was typed, asking its questions); when the user's answer keeps it
// open, or another close is under way, nothing changes and the result is
// false.
bool FechaContribuinte();

// True while FechaContribuinte runs.
bool FechandoContribuinte();

// Makes the CPF open again after a close that failed half-way, without the
// checks and without reopening the asset list.
void RestauraContribuinte(const QString& cpf);

// The asset list while the taxpayer is open, else null.
TFoAbGanho* FoAbGanho();

// Shows the asset list of the CPF, creating it below the main window when
// it does not exist yet; the engine's collections are made for the CPF.
void AbreListaBens(const QString& cpf);

// Closes the asset list, if any, at once.
void FechaListaBens();

// The "&Preenchimento" entries: the page of that kind (0, 1, 2).
void SelecionaAbaLista(int tipo);
