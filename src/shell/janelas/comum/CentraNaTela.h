#pragma once
// Dialogs of the program open in the middle of the screen: their owner,
// the main window, is no more than a menu and a tool bar while a taxpayer
// is open, and a dialog centred on it would sit on the top edge.
class QWidget;

// Moves the window to the centre of the available area of its screen.
void CentraNaTela(QWidget* janela);
