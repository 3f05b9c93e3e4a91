#pragma once
// The program as the typist drives it: the main window, the taxpayer opened
// through "Selecionar...", a new item from the asset list's "Novo", and the
// ways an open statement editor is closed: its own "&Sair" and close box,
// and every command of the main window that closes the taxpayer first
// (which asks the editor to close). A command that leaves the program
// ends the main window; the next opening starts the program again.
#include <QPointer>
#include <QString>

class QWidget;
class RespostasDialogos;
class TFoPrincipal;

// The ways out of an editor, in the order the items take them in turn.
enum class Saida {
    Sair,
    CaixaDeFechar,
    Fechar,
    Novo,
    Selecionar,
    SairDoPrograma,
    Copia,
    Restauracao,
    Exportacao,
    Exclusao,
};
inline constexpr int kSaidas = 10;

QString NomeSaida(Saida saida);
// The editor closes by itself: the taxpayer stays open, the asset list
// comes back.
bool PeloEditor(Saida saida);

class ProgramaDigitado {
public:
    ProgramaDigitado(const QString& cpf, RespostasDialogos& respostas) : cpf_(cpf), respostas_(respostas) { }
    ~ProgramaDigitado();

    // The taxpayer open with its asset list on screen: opened through
    // "Selecionar..." when it is not, the program started when it is not
    // running. False with `falha` telling why.
    bool AbreContribuinte();
    // The asset list's page of kind `tipo` (0 real estate, 1 movable goods,
    // 2 participation) and its "Novo": the editor, the active window.
    QWidget* NovoItem(int tipo);
    // Closes `editor` that way and waits for it to go.
    bool FechaItem(QWidget* editor, Saida saida);
    // "Fechar..." of the main window.
    bool FechaContribuinte();

    QString falha;

private:
    bool inicia();
    // The main window made the active one (as a click on its menu makes it)
    // and its command captioned `texto` chosen.
    bool comanda(const QString& texto);
    bool falhou(const QString& texto);

    QString cpf_;
    RespostasDialogos& respostas_;
    QPointer<TFoPrincipal> janela_;
};
