#pragma once

class QLabel;
class QMenuBar;
class QPushButton;
class QWidget;

// The strip above an editor's pages: the item's number and description in
// bold and the "&Sair" button, which closes the window. The widgets are made
// when the strip is built, so the window decides where they fall in its
// focus chain; MontaJanela lays the window out once its pages exist.
class CabecalhoEditor {
public:
    explicit CabecalhoEditor(QWidget* janela);

    QLabel* item() const { return item_; }
    QLabel* descricao() const { return descricao_; }
    QPushButton* sair() const { return sair_; }

    // Menu bar on top, then the strip (with `extra` just before the button,
    // when given), then the pages taking the rest of the height.
    void MontaJanela(QMenuBar* menu, QWidget* paginas, QWidget* extra = nullptr) const;

private:
    QWidget* janela_;
    QLabel* item_;
    QLabel* descricao_;
    QPushButton* sair_;
};
