#pragma once
// The folder of the record-file windows: the path the files go to (or come
// from), which the user may type, and a button that asks for another one
// through ServicoArquivos. The window starts in the folder the user chose
// last time for this kind of file (else the home folder), and every folder
// taken is kept for the next time. A folder that cannot be read is refused
// and the earlier folder stays.
#include "shell/PastasUsadas.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class SeletorPasta : public QWidget {
    Q_OBJECT
public:
    explicit SeletorPasta(UsoPasta uso, QWidget* pai = nullptr);

    QString Pasta() const { return pasta_; }
    // Takes the folder as it is, without asking and without keeping it.
    void DefinePasta(const QString& pasta);
    // Asks the user for a folder; true when another one was taken.
    bool Escolhe();

    QLineEdit* EdPasta() const { return caminho_; }
    QPushButton* BtEscolhe() const { return escolhe_; }

signals:
    void pastaMudou(const QString& pasta);

private:
    // The path typed in the box, once the user leaves it or presses Enter.
    void TomaDigitada();
    // Takes a folder the user gave; false (with the reason shown) when it
    // cannot be read: `semPasta` for a missing or unreadable folder,
    // `naoPasta` for a name that is not a folder.
    bool Toma(const QString& pasta, const QString& semPasta, const QString& naoPasta);

    UsoPasta uso_;
    QString pasta_;
    QLineEdit* caminho_;
    QPushButton* escolhe_;
};
