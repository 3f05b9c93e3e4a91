#pragma once
// The calculator's window as the tests drive it: keys typed on its tape,
// its display read, and its value dragged from the display onto an input
// of another window.
#include "editors/janelas/TFoCalcula.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

inline TFoCalcula& JanelaCalculadora() { return *TFoCalcula::Instancia(); }

inline void DigitaNaCalculadora(const QString& teclas) { QTest::keyClicks(JanelaCalculadora().MeFita(), teclas); }

inline QString VisorCalculadora() { return JanelaCalculadora().LlDisplay()->text().trimmed(); }

// Drags the display and lets go over `alvo` at `ponto` (its own
// coordinates; a grid's are those of its cells); false when the drag did
// not start or did not end.
inline bool ArrastaVisor(QWidget* alvo, const QPoint& ponto)
{
    QWidget* base = alvo;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(alvo))
        base = area->viewport();
    QLineEdit* display = JanelaCalculadora().LlDisplay();
    const QPoint solta = display->mapFromGlobal(base->mapToGlobal(ponto));
    QTest::mousePress(display, Qt::LeftButton, {}, display->rect().center());
    if (!JanelaCalculadora().Transportando())
        return false;
    QTest::mouseRelease(display, Qt::LeftButton, {}, solta);
    return !JanelaCalculadora().Transportando();
}
