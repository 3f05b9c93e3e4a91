#pragma once
// The desk calculator's numbers, kept for the whole run: what is on the
// display, the pending operation, the memory and the paper tape. The
// window only shows this state and passes it its keys.
#include <QString>
#include <QStringList>

enum class DecimaisCalculadora { Fixa2, Fixa4, Livre };
// Typing keeps the decimals typed; a result follows the decimals chosen.
enum class ModoVisor { Digitacao, Resultado };

class EstadoCalculadora {
public:
    // Eight blanks and "Erro", twelve characters as every display text.
    static inline const QString kErro = QStringLiteral("        Erro");

    // The display text of `x`: at most twelve digits, right-aligned in
    // twelve places plus one for each separator; "-" in front of negatives.
    // Empty when the integer part has eleven digits or more.
    static QString TextoVisor(long double x, ModoVisor modo, DecimaisCalculadora decimais, const QString& digitado);
    // "1234,5": no thousands separators, at most nine decimals.
    static QString TextoSimples(long double x);

    // The keys, as the buttons with their labels.
    void Digito(int digito);
    void Virgula();
    // '+', '-', 'x' or '/'.
    void Operacao(QChar operacao);
    void Resultado();
    void LimpaTudo();        // "AC"
    void LimpaEntrada();     // "CE"
    void TrocaSinal();       // "+/--"
    void LimpaMemoria();     // "MC"
    void SomaMemoria();      // "M+"
    void SubtraiMemoria();   // "M--"
    void RecuperaMemoria();  // "MR"
    void DefineDecimais(DecimaisCalculadora decimais);
    // A typed character: digits, ",", ".", "+", "-", "*", "/", "=", "\r"
    // (Enter), "\b" (Backspace), "C", "S" and "M" followed by "+", "-", "C"
    // or "R". False when the key means nothing to the calculator.
    bool Tecla(QChar tecla);
    // A field's text dropped on the display; "Erro" when it is no number.
    void RecebeTexto(const QString& texto);

    long double Valor() const { return valor_; }
    long double Memoria() const { return memoria_; }
    const QString& Digitado() const { return digitado_; }
    QChar OperacaoPendente() const { return operacao_; }
    bool NovaEntrada() const { return novaEntrada_; }
    DecimaisCalculadora Decimais() const { return decimais_; }

    const QString& Visor() const { return visor_; }
    bool VisorNegativo() const { return negativo_; }
    // The operation sign lit beside the display (null when none).
    QChar Indicador() const { return indicador_; }
    bool MemoriaIndicada() const { return memoriaIndicada_; }
    const QStringList& Fita() const { return fita_; }

    // The value carried to a field: taken from the display when a
    // transport starts.
    long double ValorTransportado = 0;

private:
    void mostra(ModoVisor modo);
    void calcula();
    void anota(const QString& sufixo);
    void defineValor(long double valor);

    long double valor_ = 0;
    long double acumulador_ = 0;
    long double memoria_ = 0;
    QString digitado_;
    QChar operacao_;
    bool novaEntrada_ = false;
    bool prefixoMemoria_ = false;
    DecimaisCalculadora decimais_ = DecimaisCalculadora::Fixa2;

    QString visor_ = QStringLiteral("           0");
    bool negativo_ = false;
    QChar indicador_;
    bool memoriaIndicada_ = false;
    QStringList fita_;
};

// The program's one calculator.
EstadoCalculadora& Calculadora();
