#pragma once
// The window-less run started with "SAVE CPF": verifies that taxpayer
// silently and writes its export file into the folder "exporta" beside the
// program, whatever the verification found (its counts go into the file).
#include <QString>

// Exit statuses of the run.
inline constexpr int kSaveGravado = 0;
inline constexpr int kSaveNaoGravado = 1;       // the writing failed and said why
inline constexpr int kSaveSemContribuinte = 4;  // not eleven digits, or no such taxpayer: nothing written

int ExportaSemJanelas(const QString& cpf);
