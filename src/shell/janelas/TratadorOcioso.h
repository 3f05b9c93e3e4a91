#pragma once
// Work done whenever the event queue runs dry: gives the focus back to the
// control a warning took it from (ControleAFocar) and keeps the help
// context of the focused control for the field-help command.
#include "shell/IndiceAjuda.h"

#include <QObject>

class QWidget;

class TratadorOcioso : public QObject {
    Q_OBJECT
public:
    explicit TratadorOcioso(QObject* pai = nullptr);

    // One idle pass; also called by the event dispatcher before it waits.
    void processa();

    // Help context of the last focused control, tool bars excepted.
    CodigoAjuda contextoAtual() const { return contextoAtual_; }

private:
    CodigoAjuda contextoAtual_ = SemAjuda;
};

// True for a tool bar and its buttons, whose focus says nothing about the
// field the user is working on.
bool EhDaBarraDeFerramentas(const QWidget* controle);
