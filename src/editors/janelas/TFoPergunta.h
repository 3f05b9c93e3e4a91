#pragma once
// A question of the editors answered in a radio group bound to a field of
// the item (SIM / NÃO, or the three answers of the reinvestment): the
// explanation above, the group, "&OK" and "&Ajuda". The OK of each
// question decides what the answer means.
#include "editors/janelas/TFoDialogoEditor.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class TDBRadioGroup;
class TTabela;

class TFoPergunta : public TFoDialogoEditor {
    Q_OBJECT
public:
    TFoPergunta(const QString& titulo, CodigoAjuda contextoAjuda, QWidget* pai = nullptr, const QStringList& itens = {},
                const QStringList& valores = {});

    TDBRadioGroup& Resposta() const { return *resposta_; }
    QPushButton* BtOk() const { return ok_; }
    // The answer now in the bound field.
    QString Valor() const;

    // "Não houve resposta para a pergunta." when the field is empty; true
    // when there is an answer.
    bool ExigeResposta();

public Q_SLOTS:
    virtual void BtOkClick() { Fecha(QDialog::Accepted); }

protected:
    // A word-wrapped paragraph above the answer.
    QLabel* AdicionaTexto(const QString& texto, const QString& nomeObjeto, int largura = 560);
    QVBoxLayout& Conteudo() const { return *conteudo_; }
    // Between the answer and the buttons.
    QVBoxLayout& Rodape() const { return *rodape_; }
    // Posts the row of the answer when it is being edited.
    void GravaResposta();

private:
    QVBoxLayout* conteudo_;
    QVBoxLayout* rodape_;
    TDBRadioGroup* resposta_;
    QPushButton* ok_;
};
