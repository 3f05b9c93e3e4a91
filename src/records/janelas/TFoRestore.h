#pragma once
// The restore window: the folder on the left, its backup and export files
// on the right (several can be chosen), "&Restaurar", "&Fechar" and help.
// Each chosen file is checked whole before its taxpayer's data are
// replaced; a file restored is deselected.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class SeletorPasta;

class TFoRestore : public QDialog {
    Q_OBJECT
public:
    // Starts in the folder of the last backup or restore.
    explicit TFoRestore(QWidget* pai = nullptr);

    // The names the list shows: the backup copies and the export files, as
    // the program writes them and with a hyphen before the year.
    static QStringList Padroes();

    QListWidget* FileLbBackup() const { return arquivos_; }
    QPushButton* BtRestaura() const { return restaura_; }
    SeletorPasta* DirLbBackup() const { return pasta_; }

    // Shows the window modally once CONTRIBU can be read; otherwise the
    // table's message only, and no window.
    int Executa();

    // The files of the folder again.
    void AtualizaArquivos();

public slots:
    // "&Restaurar" can be pressed exactly when a file is chosen.
    void FileLbBackupClick();
    void BtRestauraClick();
    void BtCancelaClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    SeletorPasta* pasta_;
    QListWidget* arquivos_;
    QPushButton* restaura_;
};

// The restore window, modal.
void RestauraCopia(QWidget* pai = nullptr);
