#pragma once
// The windows of the editor framework's tests are shown at a size and made
// the active window, so the focus moves as it does for the user.
#include <QSize>
#include <QWidget>
#include <QtTest>

inline bool MostraAtiva(QWidget* janela, const QSize& tamanho)
{
    janela->resize(tamanho);
    janela->show();
    janela->activateWindow();
    return QTest::qWaitForWindowActive(janela);
}
