#pragma once
// Running one of the programs as built, as a user's script would: exit
// status and both outputs.
#include <QProcess>
#include <QString>

struct Execucao {
    int status = -1;  // -1 when it crashed or did not end in two minutes
    QString saida;
    QString erros;
};

// Waits for the started process (killing it after two minutes).
Execucao Termina(QProcess& p);
