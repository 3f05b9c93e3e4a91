#pragma once
// "Sobre Zelt 2010": title, year and an animated emblem on the left; two
// panels that slide in from the right with the maker and the version.
#include <QDialog>
#include <QTimer>

class QFrame;

class TFSobre : public QDialog {
    Q_OBJECT
public:
    explicit TFSobre(QWidget* pai = nullptr);

    // One step of the panels' slide; public so a test can drive it.
    void deslizaPaineis();
    bool paineisParados() const { return !deslizamento_.isActive(); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* lateral_;
    QFrame* painelPrograma_;
    QFrame* painelVersao_;
    QTimer deslizamento_;
};

// Shows the about box modally; the cursor is the normal one afterwards.
void MostraSobre(QWidget* pai);
