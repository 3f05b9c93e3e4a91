/*
 * Runs a window's load step and, when it fails, queues the window's reject instead of closing it
 * in the middle of being shown.
 */
#include "records/janelas/FalhaAoAbrir.h"

#include "shell/janelas/comum/TrataErroJanela.h"

#include <QDialog>
#include <QTimer>

bool FalhaAoAbrir(QDialog* janela, const std::function<void()>& carrega)
{
    if (ExecutaNaJanela(carrega))
        return false;
    QTimer::singleShot(0, janela, &QDialog::reject);
    return true;
}
