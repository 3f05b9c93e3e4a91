#pragma once
// The size limits of the editor windows, which sit below the reduced main
// window: while the user has resized a window at most 12 times it can grow
// down to 30 pixels above the bottom of the screen and shrink to 640 x 373
// (scaled by the screen's resolution); after that it keeps its base size
// and can no longer be maximised.
class QWidget;

void LimitaTamanhoJanela(QWidget* janela, QWidget* principal, int larguraBase, int contadorRedimensiona,
                         int alturaBase);

// Pixels of a 96-dpi design on the window's screen.
int Escalado(const QWidget* janela, int pixels);
