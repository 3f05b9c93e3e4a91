#pragma once
// Opening a taxpayer, all of it but the windows: the desktop program does
// this first and then shows the asset list.
//
// The batch program does not remove half-made items. Its commands that
// take a taxpayer read it as stored and write nothing into the data
// directory: the verification reports such an item by its errors (a
// script sees it), a backup copies what is there. Items are created and
// typed only in the desktop program, which removes what a crash of its own
// left the next time the user opens the taxpayer, before the list shows.
#include <QString>

// Checks the CPF and removes the taxpayer's half-made items
// (RemoveItensInacabados), before anything reads the items. ErroZelt with
// MsgCpfInvalido for an invalid CPF, ErroBanco with MsgCpfNaoCadastrado for
// one not registered.
void PreparaAberturaContribuinte(const QString& cpf);

// Removes every item of the taxpayer that a crash left half-made
// (ItemInacabado: incomplete and never closed by its editor), each as the
// asset list deletes an item, the kind's last item moving into its number,
// all in one transaction. The engine's collections are freed when an item
// went, to be built again from the rows. Returns how many items went: 0,
// with nothing changed, also when the tables cannot be read or written now
// (another program holds them, the database fails), so that the opening
// goes on, the asset list reports the failure as it always does, and the
// next opening tries again.
int RemoveItensInacabados(const QString& cpf);
