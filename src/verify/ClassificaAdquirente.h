#pragma once
// What is wrong with the buyer of an item.
#include <QString>

enum ClasseAdquirente : int {
    AdquirenteCorreto = 0,
    AdquirenteNumeroInvalido = 1,  // the name is there
    AdquirenteNumeroENomeInvalidos = 2,
    AdquirenteSemNome = 3,  // the number is valid
};

// The number is valid when it passes the CPF or the CNPJ check; a name of
// blanks only counts as missing.
ClasseAdquirente ClassificaAdquirente(const QString& numero, const QString& nome);
