#pragma once
// A user's first start: while no ZELT2010.INI can be found, the default data
// directory (DiretorioDadosPadrao()) is made ready as "zelt2010-lote
// criar-dados" makes it, and the user's own INI (CaminhoIniUsuario()) is
// written naming it. An INI or a database that already exists is never
// replaced.
#include <QString>

enum class SituacaoPrimeiroUso {
    JaConfigurado,  // an INI was found: nothing was touched
    Preparado,      // the INI was written (and the database made if it was missing)
    Falhou,         // nothing usable was written; the reason is in the message
};

// Runs the first-start step. `mensagem` tells what was made or what failed.
SituacaoPrimeiroUso PreparaPrimeiroUso(QString* mensagem);
