#pragma once
// The program's emblem: a blue disc ringed in yellow with a white "Z" and a
// yellow "2010". The about box animates it; the window icon and the icons
// installed for the applications menu are drawn from it when the program is
// built (see GeraIcones.cpp).
#include <QColor>
#include <QImage>

inline const QColor kAmareloEmblema(255, 220, 40);

// The emblem in a square of `lado` pixels on a transparent background.
// Below 64 pixels the year is left out and the "Z" fills the disc, so the
// small menu and title-bar icons stay legible.
QImage DesenhaEmblema(int lado);

// Sizes of the icons drawn for the desktop's icon theme.
inline constexpr int kLadosIcone[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The sizes a window hands to the window system as its own icon, each time
// a window is made (every dialog too). The 256-pixel one would be three
// quarters of the bytes (256 of 350 kB) and of the time the icon takes; the
// desktop's large views (task switchers, launchers) take the program's icon
// from the icon theme, which has every size.
inline constexpr int kLadosIconeJanela[] = {16, 22, 24, 32, 48, 64, 128};
