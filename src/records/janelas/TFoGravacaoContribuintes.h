#pragma once
// What the export window and the backup window share: the registered
// taxpayers on the left (several can be chosen), the destination folder on
// the right, "&Gravar", "&Fechar" and help below. "&Gravar" writes one file
// per chosen taxpayer, from the top; a taxpayer written is deselected, so
// after a stop the list shows what is left to do.
#include "records/ResultadoGravacao.h"
#include "shell/IndiceAjuda.h"
#include "shell/PastasUsadas.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class SeletorPasta;
struct Contribuinte;

class TFoGravacaoContribuintes : public QDialog {
    Q_OBJECT
public:
    QListWidget* LbContribuintes() const { return lista_; }
    QPushButton* BtGrava() const { return grava_; }
    SeletorPasta* DirLbBackup() const { return pasta_; }

    // Shows the window modally once CONTRIBU can be read; otherwise the
    // table's message only, and no window.
    int Executa();

    // Reads CONTRIBU again, in name order.
    void AtualizaLista();
    // The CPF of a line of the list.
    QString CpfDaLinha(int linha) const;

public slots:
    // "&Gravar" can be pressed exactly when a taxpayer is chosen.
    void LbContribuintesClick();
    void BtCopiaClick();
    void BtCancelaClick();

protected:
    struct Textos {
        QString nomeObjeto;
        QString titulo;
        QString rotuloLista;
        QString rotuloPasta;
        QString sucesso;    // information when every chosen file was written
        QString cancelada;  // warning when the walk stopped
        CodigoAjuda contextoAjuda = SemAjuda;
        UsoPasta usoPasta = UsoPasta::Exportacao;
    };
    TFoGravacaoContribuintes(const Textos& textos, QWidget* pai);

    virtual QString TextoDaLinha(const Contribuinte& contribuinte) const = 0;
    // The file of one taxpayer in the chosen folder.
    virtual ResultadoGravacao Gravar(const QString& cpf) = 0;

    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Textos textos_;
    QListWidget* lista_;
    SeletorPasta* pasta_;
    QPushButton* grava_;
    bool gravando_ = false;
};
