#pragma once
// A window that reads its data while it is being shown and cannot: the
// reason is shown and the window closes, instead of staying up half built.
#include <functional>

class QDialog;

// Runs `carrega`; when it fails, shows the reason (a silent abort was
// already shown), closes `janela` as soon as its event loop runs and
// returns true.
bool FalhaAoAbrir(QDialog* janela, const std::function<void()>& carrega);
