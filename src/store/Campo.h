#pragma once
// One field of a table object's current row: typed access with empty
// values, and the per-field events (validate, change, display text, entered
// text). Assigning a value needs the table in editing or inserting state.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

class TTabela;

enum class TipoCampo {
    Texto,    // text(n): at most `tamanho` characters, trailing blanks dropped
    Valor,    // money: double, in reais
    Numero,   // number: double
    Data,     // date without time
    Inteiro,  // 32-bit signed
    Curto,    // 16-bit signed
};

class TCampo {
public:
    // `posicao`: where the table keeps the field among its stored or its
    // calculated fields.
    TCampo(TTabela& tabela, QString nome, TipoCampo tipo, int tamanho, bool obrigatorio, bool calculado,
           int posicao = -1);

    const QString& nome() const { return nome_; }
    TipoCampo tipo() const { return tipo_; }
    int tamanho() const { return tamanho_; }
    bool obrigatorio() const { return obrigatorio_; }
    bool calculado() const { return calculado_; }
    int posicao() const { return posicao_; }
    TTabela& tabela() const { return tabela_; }

    // Reading the current row. An empty value reads as "", 0 or an invalid date.
    bool vazio() const;
    QVariant valor() const;
    QString comoTexto() const;  // dates as dd/mm/yyyy, numbers in C notation
    double comoNumero() const;
    int comoInteiro() const;
    QDate comoData() const;

    // Writing the current row (editing/inserting, or a calculated field
    // inside the calculation event). Runs aoValidar first: if it throws the
    // old value stays and the exception goes on; then aoMudar.
    void defineValor(const QVariant& valor);  // null QVariant empties the field
    void defineTexto(const QString& texto);   // cut to `tamanho`; "" empties a text field
    void defineNumero(double numero);
    void defineInteiro(int numero);
    void defineData(const QDate& data);  // invalid date empties
    void limpa();

    // Display and entry texts: through aoObterTexto / aoDefinirTexto when set.
    QString textoExibicao() const;
    void defineTextoEntrada(const QString& texto);

    std::function<void(TCampo&)> aoValidar;  // may throw to refuse
    std::function<void(TCampo&)> aoMudar;
    std::function<QString(const TCampo&)> aoObterTexto;
    std::function<void(TCampo&, const QString&)> aoDefinirTexto;

private:
    TTabela& tabela_;
    QString nome_;
    TipoCampo tipo_;
    int tamanho_;
    bool obrigatorio_;
    bool calculado_;
    int posicao_;
};
