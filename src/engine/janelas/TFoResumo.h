#pragma once
// The consolidation window: the four totals of the open taxpayer that go
// into the annual declaration.
#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

class TFoResumo : public QDialog {
    Q_OBJECT
public:
    explicit TFoResumo(QWidget* pai = nullptr);
    ~TFoResumo() override;

    // The window that lives for the whole run (owned by `pai`), used by
    // MostraConsolidacao.
    static TFoResumo* CriaPermanente(QWidget* pai);

    // Fills the four values of the CPF from the engine's collections,
    // which are made for it when they do not exist yet.
    void Preenche(const QString& cpf);
    QString Cpf() const { return cpf_; }

    // The value shown by a label ("LabImpDev", "LabImpPago", "LabIsento",
    // "LabExclusivo").
    QString Valor(const QString& nomeLabel) const;

    static QString TextoExplicativo();

    // What "&Imprimir" does with the CPF: the consolidation page on the
    // destination chosen (printer, PDF file, screen), unless a test says
    // otherwise.
    std::function<void(const QString& cpf)> imprime;
    // The destination chosen: 0 printer, 1 PDF file, 2 screen.
    int Destino() const;

public slots:
    // "&Imprimir": the button stays disabled while the page prints and
    // comes back also when printing fails.
    void BtImprimirClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QString cpf_;
    QList<QRadioButton*> destinos_;
};

// The window made at start-up, while it lives; else null.
TFoResumo* FoResumo();

// Shows the consolidation of the CPF modally: in the window made at
// start-up when it exists, else in one made for the occasion.
void MostraConsolidacao(const QString& cpf, QWidget* pai = nullptr);
