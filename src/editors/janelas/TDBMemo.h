#pragma once
// A multi-line text bound to a text field, written when the user leaves
// it. Read-only, it serves the dialogs' explanations: Enter then moves on
// like in any other box of the form.
#include <QPlainTextEdit>

class QLabel;
class TTabela;
class VinculoCampo;

class TDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* pai = nullptr);

    void Vincula(TTabela* tabela, const QString& campo);
    void DefineRotulo(QLabel* rotulo);
    VinculoCampo& Vinculo() const { return *vinculo_; }

    // A read-only memo holding these lines (unbound).
    void DefineLinhas(const QStringList& linhas);
    QStringList Linhas() const;

    void Mostra();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool escreve();

    VinculoCampo* vinculo_;
    QString exibido_;
};
