#pragma once
// The typist's hands: keys and clicks sent to one window's controls as the
// user sends them, each followed by the work the window left for later.
// What went wrong (an input that refused what was typed and kept it, a
// stored value other than the one typed, a control that is not there) is
// collected as text in `falhas`, the item and the field named, for the test
// to report once the item is done.
#include <QStringList>
#include <QVariantMap>

class QAbstractButton;
class QWidget;
class TDBGrade;

class Digitacao {
public:
    // `item` names the item in what is collected.
    Digitacao(QWidget* janela, const QString& item) : janela_(janela), item_(item) { }

    QWidget* Janela() const { return janela_; }

    // Clicks into the input bound to `campo`, types `texto` over whatever it
    // held and leaves it with Tab; then the stored field must hold `texto`.
    void digita(const QString& campo, const QString& texto);
    // Opens the list bound to `campo` with F4 and clicks its entry `valor`.
    void escolhe(const QString& campo, const QString& valor);
    // Clicks the answer of value `valor` ("S", "N", "P", "A"...) in the
    // group bound to `campo`; a group the window keeps fixed must show it.
    void responde(const QString& campo, const QString& valor);
    // Clicks the tab captioned `aba`; with `peloMenu` chooses the entry of
    // the "F&ichas" menu instead. False when the page did not change.
    bool mudaAba(const QString& aba, bool peloMenu = false);
    // Clicks the cell (month `mes`, column titled `titulo`) of the month
    // grid on screen and types `texto`, then Enter.
    void digitaMes(int mes, const QString& titulo, const QString& texto);
    // Clicks the grid and types `linhas`, each cell followed by Enter.
    void digitaLinhas(TDBGrade* grade, const QList<QStringList>& linhas);

    // What went wrong, the item named.
    void falha(const QString& texto);
    QStringList falhas;

private:
    // Before each action: the window takes the user's keys and clicks.
    bool ativa();

    QWidget* janela_;
    QString item_;
};

// The window made the active one, as the user's click into it makes it:
// here no window manager gives the activation back to the window beneath
// once a drop-down list or a modal window closes. False when it did not
// become active.
bool Ativa(QWidget* janela);

// A click where the button takes it: a radio button only on its circle or
// its caption, not on the free width of its row.
void Clica(QAbstractButton* botao);

// Keys for every character of `texto` into `alvo`: the characters outside
// ASCII go as the text of a key the keyboard has no code for.
void TeclaTexto(QWidget* alvo, const QString& texto);

// The answer of value `valor` in a group: its buttons, in their order, stand
// for "S", "N" (two answers), "S", "P", "N" (three) or "A", "F", "Q" (kinds).
int BotaoDoValor(const QString& campo, int botoes, const QString& valor);

// The cells a user types for `linhas` into the grid: per row, the values of
// the grid's columns that take input, in the columns' order.
QList<QStringList> CelulasDasLinhas(const TDBGrade* grade, const QList<QVariantMap>& linhas);
