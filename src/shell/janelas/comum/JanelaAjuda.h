#pragma once
// The help viewer: pages installed beside the program (DiretorioAjuda()),
// addressed by help context through the help index (PaginaDoContexto).
#include "shell/IndiceAjuda.h"

#include <QUrl>
#include <QWidget>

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
