#pragma once
// The program's style: the desktop's own, except that the pictures of the
// menu bar's and tool bars' overflow buttons are read when such a button is
// first drawn rather than when the bar is made. Those buttons show only in
// a window too narrow for its bar, and reading the pictures loads every
// image reader of the system, which the program's start-up can do without.
#include <QProxyStyle>

class EstiloPrograma : public QProxyStyle {
    Q_OBJECT
public:
    EstiloPrograma();

    QIcon standardIcon(StandardPixmap figura, const QStyleOption* opcao = nullptr,
                       const QWidget* widget = nullptr) const override;
};
