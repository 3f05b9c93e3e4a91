#pragma once
// The deletion dialog: the registered taxpayers, several of which can be
// selected; OK asks about each selected one (TFoConfExcl) and deletes what
// the user confirms.
#include <QDialog>

class QListWidget;
class QPushButton;

class TFoDialExcl : public QDialog {
    Q_OBJECT
public:
    explicit TFoDialExcl(QWidget* pai = nullptr);

    // Reads CONTRIBU again: "111.444.777-35  NAME", in name order.
    void CarregaContribuintes();

    QListWidget* Lista() const { return lista_; }
    QPushButton* BtOk() const { return btOk_; }

public slots:
    // Walks the selected lines from the top, asking and deleting.
    void BtOkClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QListWidget* lista_;
    QPushButton* btOk_;
};
