#pragma once
// The desktop program's application object. Every event goes through
// notify, which is where a failure thrown by a slot or an event handler
// ends up: TrataErroJanela tells the user, and the event loop goes on.
#include "shell/janelas/comum/TrataErroJanela.h"

#include <QApplication>

class AplicacaoZelt : public QApplication {
    Q_OBJECT
public:
    AplicacaoZelt(int& argc, char** argv);
    ~AplicacaoZelt() override;

    bool notify(QObject* receptor, QEvent* evento) override;

signals:
    // Memory ran out (TrataErroJanela got the failure, in the GUI thread);
    // whoever holds an open taxpayer closes it before the user is told.
    void recursosInsuficientes();
};
