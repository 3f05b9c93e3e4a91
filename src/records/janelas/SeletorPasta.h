#pragma once
// The folder of the record-file windows: the path the files go to (or come
// from) and a button that asks the user for another one through
// ServicoArquivos. A folder that cannot be read is refused with "A unidade
// selecionada está vazia" and the earlier folder stays.
#include <QWidget>

class QLabel;
class QPushButton;

class SeletorPasta : public QWidget {
    Q_OBJECT
public:
    explicit SeletorPasta(QWidget* pai = nullptr);

    QString Pasta() const { return pasta_; }
    // Takes the folder as it is, without asking (the window's starting point).
    void DefinePasta(const QString& pasta);
    // Asks the user for a folder; true when another one was taken.
    bool Escolhe();

    QPushButton* BtEscolhe() const { return escolhe_; }

signals:
    void pastaMudou(const QString& pasta);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    // A long path keeps its start and its end, the folder's own name.
    void MostraCaminho();

    QString pasta_;
    QLabel* caminho_;
    QPushButton* escolhe_;
};
