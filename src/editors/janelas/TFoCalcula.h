#pragma once
// The desk calculator's window: a tape, the display, the keys and the
// transport of the displayed value into a field of the editors (drag the
// display, or press "&Transportar" and click the field). It floats over the
// other windows; only one exists at a time, and closing it frees it while
// its numbers (EstadoCalculadora) stay for the next opening.
#include "editors/EstadoCalculadora.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;

// Tells the commands that open the calculator when it opens and closes.
class AvisoCalculadora : public QObject {
    Q_OBJECT
signals:
    void abertaMudou(bool aberta);
};
AvisoCalculadora& AvisosCalculadora();

class TFoCalcula : public QWidget {
    Q_OBJECT
public:
    // The open window, else null.
    static TFoCalcula* Instancia();

    QTextEdit* MeFita() const { return fita_; }
    QLineEdit* LlDisplay() const { return display_; }
    QWidget* PaDisplay() const { return painel_; }
    QAbstractButton* Botao(const QString& nome) const;
    QLabel* Indicador(const QString& nome) const;
    // Waiting for the click on the field after "&Transportar", or dragging.
    bool Transportando() const { return transportando_; }

    // Starts carrying the displayed value: copied now, dropped where the
    // mouse is pressed (after "&Transportar") or released (dragging).
    void IniciaTransporte(bool arrastando);
    // Drops the value carried on the field under `global` and ends the
    // transport; false when nothing took it.
    bool TerminaTransporte(const QPoint& global);
    void CancelaTransporte();
    // Floats over a modal dialog, which would block any window it does not
    // own, and goes back to its owner when the dialog closes.
    void AcompanhaDialogo(QWidget* modal);

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit TFoCalcula(QWidget* dono);
    ~TFoCalcula() override;
    friend void AbreCalculadora(QWidget* dono);

    QWidget* criaPainelDisplay();
    QWidget* criaTeclado();
    QAbstractButton* botao(const QString& nome, const QString& texto, void (EstadoCalculadora::*acao)());
    void executa(void (EstadoCalculadora::*acao)());
    void atualiza();
    void ajustaFonteDisplay();
    bool trataTecla(QKeyEvent* evento);

    QTextEdit* fita_;
    QWidget* painel_;
    QLineEdit* display_;
    QRadioButton* fixa2_;
    QRadioButton* fixa4_;
    QRadioButton* livre_;
    QPointer<QWidget> dono_;
    int linhasNaFita_ = 0;
    bool transportando_ = false;
    bool arrastando_ = false;
    bool posicionada_ = false;
};

// Creates the window over `dono` (the main window) when none is open and
// shows it; an open calculator is brought to the front. Opened from a modal
// dialog, it floats over that dialog while it is open.
void AbreCalculadora(QWidget* dono);
bool CalculadoraAberta();
// Closes the open calculator, if any. The average-cost spreadsheet's
// calculator button is to close it before opening it again.
void FechaCalculadora();
