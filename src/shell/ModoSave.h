#pragma once
// The window-less run started with "SAVE CPF": writes that taxpayer's
// export file and returns the program's exit status (0 when written).
#include <QString>

int ExportaSemJanelas(const QString& cpf);
