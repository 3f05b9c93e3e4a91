#pragma once
// The help viewer: pages installed beside the program (DiretorioAjuda()),
// addressed by help context through the help index (PaginaDoContexto).
#include "shell/IndiceAjuda.h"

#include <QUrl>
#include <QWidget>

class QKeyEvent;
class QTextBrowser;

class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    // Opens the viewer (one for the whole program) at the context's page and
    // brings it to the front. It stays usable above a modal box.
    static JanelaAjuda* Mostra(CodigoAjuda contexto);
    // The viewer when it was opened, else null.
    static JanelaAjuda* Instancia();

    void abre(CodigoAjuda contexto);
    CodigoAjuda contexto() const { return contexto_; }
    QUrl pagina() const;

private:
    JanelaAjuda();
    void liberaDeCaixaModal();

    QTextBrowser* texto_;
    CodigoAjuda contexto_ = SemAjuda;
};

// F1 in a window that has no help button: the viewer at the help context of
// the window's focused control (falling back to its parents and the window),
// the contents when none has one. False, and nothing done, for another key.
bool TrataTeclaAjuda(QWidget* janela, const QKeyEvent* evento);
