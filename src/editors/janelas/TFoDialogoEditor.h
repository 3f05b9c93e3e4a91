#pragma once
// What the editors' dialogs share: a fixed-size box centred on the screen,
// without a close button (Esc does not close it either: only its own
// buttons do), modal, with a help context, and Enter moving to the next
// control where the dialog asks for it.
#include "shell/IndiceAjuda.h"

#include <QDialog>

class QDialogButtonBox;
class QPushButton;

class TFoDialogoEditor : public QDialog {
    Q_OBJECT
public:
    TFoDialogoEditor(const QString& titulo, CodigoAjuda contextoAjuda, QWidget* pai = nullptr);

    CodigoAjuda ContextoAjudaDialogo() const { return contextoAjuda_; }

    // Fixes the size, centres the box and shows it modally.
    int exec() override;
    // Only the dialog's buttons close it.
    void reject() override { }

    // The buttons at the bottom, right-aligned, in the order they are added.
    QDialogButtonBox& Botoes() const { return *botoes_; }
    QPushButton* AdicionaBotao(const QString& texto, const QString& nomeObjeto);
    // "&Ajuda", which opens the dialog's help context (also on F1).
    QPushButton* AdicionaBotaoAjuda();

    // Closes the box with that result (what its buttons call).
    void Fecha(int resultado);

protected:
    // Enter moves to the next control (TrataEnter); radio buttons count as
    // inputs here, so Enter leaves the answer for the next control.
    void DefineEnterAvanca(bool avanca) { enterAvanca_ = avanca; }
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QDialogButtonBox* botoes_;
    CodigoAjuda contextoAjuda_;
    bool enterAvanca_ = true;
    bool fechando_ = false;
};
