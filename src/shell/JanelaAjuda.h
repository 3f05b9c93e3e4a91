#pragma once
// The help viewer: pages installed beside the program (DiretorioAjuda()),
// addressed by help-context number through the index "contextos.txt",
// one "number page" pair a line.
#include <QUrl>
#include <QWidget>

class QTextBrowser;

class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    // Opens the viewer (one for the whole program) at the context's page and
    // brings it to the front. It stays usable above a modal box.
    static JanelaAjuda* Mostra(int contexto);
    // The viewer when it was opened, else null.
    static JanelaAjuda* Instancia();

    // The page of a context: the one the index names when its file exists,
    // the contents page otherwise.
    static QString PaginaDoContexto(int contexto);

    void abre(int contexto);
    int contexto() const { return contexto_; }
    QUrl pagina() const;

private:
    JanelaAjuda();
    void liberaDeCaixaModal();

    QTextBrowser* texto_;
    int contexto_ = 0;
};
