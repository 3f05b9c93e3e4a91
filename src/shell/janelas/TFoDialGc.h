#pragma once
// The introduction shown once when the main window first appears: who
// should use the program and where to find help.
#include <QDialog>

class TFoDialGc : public QDialog {
    Q_OBJECT
public:
    explicit TFoDialGc(QWidget* pai = nullptr);

    static QString TextoSuperior();
    static QString TextoInferior();
};

// Shows the introduction modally and frees it.
void MostraIntroducao(QWidget* pai);
