#pragma once
// The desktop program's application object. Every event goes through
// notify, which is where a failure thrown by a slot or an event handler
// ends up: TrataErroJanela tells the user, and the event loop goes on.
#include <QApplication>

#include <exception>

class AplicacaoZelt : public QApplication {
    Q_OBJECT
public:
    AplicacaoZelt(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

signals:
    // Memory ran out; whoever holds an open taxpayer closes it before the
    // user is told.
    void recursosInsuficientes();
};

inline constexpr const char* kTextoRecursosInsuficientes =
    "Os recursos do sistema são insuficientes para concluir esta operação. "
    "Sua declaração foi fechada e você poderá reabri-la.";

// Shows what a caught failure says: nothing for a silent abort or an empty
// text, an error box with the text otherwise, the resources box when memory
// ran out. Outside the GUI thread it only writes a warning.
void TrataErroJanela(std::exception_ptr erro);
