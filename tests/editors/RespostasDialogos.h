#pragma once
// The typist's answers to the modal windows that come up while it types an
// item or gives the main window a command, each answered as it shows:
// - the editors' questions (small value, single property, reductions,
//   reinvestment) with the answer stored in the item's row, the amount of a
//   partial reinvestment of an instalment sale typed in;
// - the notice of an earlier year's sale with "Sim";
// - the cost breakdowns with the item's rows typed into their grid, then OK;
// - the selection of a taxpayer with the taxpayer's row, then OK.
// Any other window (those the main window's commands open once the
// taxpayer is closed) is cancelled, and its class kept in `recusadas`.
#include <QObject>
#include <QStringList>

class QDialog;
class TFoDesdobramento;
class TFoDialOpen;
class TFoPergunta;
struct ItemCaso;

class RespostasDialogos : public QObject {
public:
    explicit RespostasDialogos(const QString& cpf);
    ~RespostasDialogos() override;

    // The item whose rows answer the editors' questions (null for none),
    // and its name in what is collected.
    void DefineItem(const ItemCaso* item, const QString& nome = {})
    {
        item_ = item;
        nome_ = nome;
    }

    QStringList recusadas;
    // What could not be answered as the item's rows say.
    QStringList falhas;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void responde(QDialog* dialogo);
    void respondePergunta(TFoPergunta* pergunta);
    void digitaDesdobramento(TFoDesdobramento* dialogo);
    void selecionaContribuinte(TFoDialOpen* dialogo);
    void falha(const QString& texto);

    QString cpf_;
    const ItemCaso* item_ = nullptr;
    QString nome_;
};
