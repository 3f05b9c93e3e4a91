#pragma once
// Runs work once a window is on screen: right after the first frame of its
// window has been drawn, from the event loop. A window shows itself sooner
// when what it only needs a moment later waits for that frame.
#include <functional>

class QWidget;

// `janela` is a top-level window being shown (from its showEvent, say). The
// work runs once, after the window's first expose has been handled; never
// when `janela` goes first. A window without a native window yet runs it
// from the event loop as soon as it gets there.
void AposPrimeiroQuadro(QWidget* janela, std::function<void()> trabalho);
