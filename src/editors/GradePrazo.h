#pragma once
// A month grid of an instalment sale held as data: 14 rows (titles, January
// to December, totals) of 6, 8 or 9 columns of texts in the money display
// form, the variant tag, the selected cell and the columns the Tab key
// stops in. The editors' grid widgets show and edit it; the export and the
// printing read it without any window.
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

class GradePrazo : public QObject {
    Q_OBJECT
public:
    static constexpr int kLinhas = 14;
    static constexpr int kLinhaTotais = 13;
    static constexpr int kPrimeiroMes = 1;
    static constexpr int kUltimoMes = 12;

    // Variants (the tag): ordinary; real estate wholly reinvested (no gain,
    // no tax); quotas (no withholding); real-estate fund quotas (20 %).
    static constexpr int kTagComum = 0;
    static constexpr int kTagAplicacaoTotal = 1;
    static constexpr int kTagQuotas = 2;
    static constexpr int kTagFundoImobiliario = 3;

    // `colunas` is 6, 8 or 9; `nome` the object name the windows look the
    // grid up by ("SgPrazo", "sgPrazoMP252").
    GradePrazo(const QString& nome, int colunas, QObject* dono = nullptr);

    int Colunas() const { return colunas_; }
    int Linhas() const { return kLinhas; }
    bool CelulaValida(int linha, int coluna) const;

    // Outside the grid a cell reads empty and writing it does nothing.
    QString Celula(int linha, int coluna) const;
    void DefineCelula(int linha, int coluna, const QString& texto);
    // The cell read as an amount (ValorTexto): empty is 0.
    double ValorCelula(int linha, int coluna) const;
    // Empties every cell.
    void LimpaCelulas();
    // Empties columns `colunaInicial`..`colunaFinal` of rows `linhaInicial`..`linhaFinal`.
    void EsvaziaCelulas(int linhaInicial, int linhaFinal, int colunaInicial, int colunaFinal);

    int Tag() const { return tag_; }
    void DefineTag(int tag);

    bool ParadaTab(int coluna) const;
    void DefineParadaTab(int coluna, bool para);

    int LinhaSelecionada() const { return linhaSelecionada_; }
    int ColunaSelecionada() const { return colunaSelecionada_; }
    void Seleciona(int linha, int coluna);

Q_SIGNALS:
    // Cells, tag or selection changed: the view repaints.
    void mudou();

private:
    int colunas_;
    QVector<QString> celulas_;
    // ValorCelula of each cell, kept until its text changes.
    mutable std::vector<std::optional<double>> valores_;
    QVector<bool> paradasTab_;
    int tag_ = kTagComum;
    int linhaSelecionada_ = 0;
    int colunaSelecionada_ = 0;
};
