#pragma once
// The desktop program's start-up: configuration, one copy per user, the
// windows that live for the whole run, the fixed number and date
// conventions, then the event loop or the window-less "SAVE CPF" export.
#include <QStringList>

#include <memory>

class ServicoMensagens;
class TFoPrincipal;

class Inicializacao {
public:
    // Exit statuses of a run that never reached its work.
    static constexpr int kSaidaConfiguracao = 1;
    static constexpr int kSaidaOutraCopia = 2;

    // `argumentos` without the program's name; at most two are looked at.
    explicit Inicializacao(QStringList argumentos);
    ~Inicializacao();

    // Before the application object exists: a SAVE run without a display
    // gets the offscreen platform.
    static void PreparaPlataforma(int argc, char** argv);

    // Runs the start-up and then the event loop or the export; returns the
    // program's exit status.
    int executa();

private:
    bool primeiroArgumentoE(const char* valor) const;
    void instalaServicoMensagens();
    void criaJanelasPermanentes();
    // Shows the main window for the first time, with the program's icon.
    void exibePrincipal();

    QStringList argumentos_;
    std::unique_ptr<ServicoMensagens> mensagens_;
    std::unique_ptr<TFoPrincipal> principal_;
};
