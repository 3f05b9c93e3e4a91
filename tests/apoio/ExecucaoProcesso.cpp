/*
 * Waits up to two minutes; on timeout it kills the process and returns the defaults, status -1 and
 * empty outputs.
 */
#include "ExecucaoProcesso.h"

Execucao Termina(QProcess& p)
{
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
