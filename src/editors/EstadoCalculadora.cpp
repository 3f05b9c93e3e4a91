/*
 * Keeps the desk calculator's arithmetic and display as one state object. Each key method edits
 * the typed text or the pending operation, then mostra turns valor_ into the twelve-place display
 * through TextoVisor, and anota adds that display to the tape. Typed digits live in digitado_ and
 * are parsed into valor_ after every key, while defineValor goes the other way, so the two stay in
 * step. Operations run left to right: the pending one is applied to acumulador_ when the next
 * operator or the result key arrives, and novaEntrada_ marks that the next digit replaces the
 * display.
 */
#include "editors/EstadoCalculadora.h"

#include "shell/Convencoes.h"

#include <cmath>

namespace {

constexpr int kDigitosVisor = 12;
constexpr unsigned long long kEscala = 1000000000ULL;          // nine decimals
constexpr unsigned long long kLimiteInteiro = 10000000000ULL;  // eleven digits

// Digitado as a number: digits, at most one "," and perhaps a sign.
long double NumeroDigitado(QString texto)
{
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok ? valor : 0;
}

// Puts a "." before each group of three digits counted from the right, so "1234567" gives
// "1.234.567".
QString ComSeparadores(const QString& digitos)
{
    QString texto;
    for (int i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            texto += QLatin1Char('.');
        texto += digitos.at(i);
    }
    return texto;
}

void TiraZerosFinais(QString& decimais)
{
    while (decimais.endsWith(QLatin1Char('0')))
        decimais.chop(1);
}

}  // namespace

QString EstadoCalculadora::TextoVisor(long double x, ModoVisor modo, DecimaisCalculadora decimais,
                                      const QString& digitado)
{
    // The magnitude in whole billionths, rounded at the ninth decimal: 1234,5678 gives
    // 1234567800000. NaN, and any value with an integer part of 1e10 or more, fails one of the two
    // tests and yields the empty text that mostra turns into kErro.
    const long double escalado = std::round(std::fabs(x) * kEscala);
    if (!(escalado < 1e19L))
        return {};
    const auto inteiro = static_cast<unsigned long long>(escalado) / kEscala;
    if (inteiro >= kLimiteInteiro)
        return {};
    const QString digitos = QString::number(inteiro);
    QString fracao =
        QString::number(static_cast<unsigned long long>(escalado) % kEscala).rightJustified(9, QLatin1Char('0'));
    // From four integer digits on, the decimals shrink so that all digits fit in twelve places:
    // "1234" keeps eight decimals and "12345678" keeps four. Below four integer digits, all nine
    // decimals stay.
    fracao.truncate(digitos.size() >= 4 ? kDigitosVisor - digitos.size() : 9);

    bool virgula = false;
    // While typing, the display shows exactly as many decimals as were typed after the comma. So
    // "12," shows the comma with no decimals and "1,50" keeps its zero. Results follow the chosen
    // mode instead, truncated, not rounded, to two or four decimals.
    if (modo == ModoVisor::Digitacao) {
        const int posicao = digitado.indexOf(QLatin1Char(','));
        if (posicao >= 0) {
            fracao.truncate(digitado.size() - posicao - 1);
            virgula = true;
        } else {
            TiraZerosFinais(fracao);
        }
    } else if (decimais == DecimaisCalculadora::Livre) {
        TiraZerosFinais(fracao);
    } else {
        fracao.truncate(decimais == DecimaisCalculadora::Fixa2 ? 2 : 4);
    }
    virgula = virgula || !fracao.isEmpty();

    // The width is twelve plus one place per separator. "1.234,56" has two separators, so it is
    // padded to fourteen with six blanks in front.
    QString texto = ComSeparadores(digitos);
    if (virgula)
        texto += QLatin1Char(',') + fracao;
    const int separadores = texto.count(QLatin1Char('.')) + texto.count(QLatin1Char(','));
    texto = texto.rightJustified(kDigitosVisor + separadores, QLatin1Char(' '));
    // Requiring escalado > 0 leaves values that round to zero without a sign. The sign takes the
    // first blank; when there is no blank left, the last character is dropped to make room.
    if (x < 0 && escalado > 0) {
        if (texto.startsWith(QLatin1Char(' ')))
            texto[0] = QLatin1Char('-');
        else
            texto = QLatin1Char('-') + texto.left(texto.size() - 1);
    }
    return texto;
}

QString EstadoCalculadora::TextoSimples(long double x)
{
    // Prints nine fixed decimals, then strips trailing zeros and the point: 1234.5 gives "1234,5".
    // A tiny negative value that prints as "-0" becomes "0".
    QString texto = QString::number(double(x), 'f', 9);
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    if (texto == QLatin1String("-0"))
        texto = QStringLiteral("0");
    return texto.replace(QLatin1Char('.'), QLatin1Char(','));
}

void EstadoCalculadora::mostra(ModoVisor modo)
{
    const QString texto = TextoVisor(valor_, modo, decimais_, digitado_);
    // A value that cannot be shown leaves the error on the display and marks a new entry, so the
    // next digit starts afresh instead of extending digitado_.
    if (texto.isEmpty()) {
        visor_ = kErro;
        negativo_ = false;
        novaEntrada_ = true;
        return;
    }
    visor_ = texto;
    negativo_ = texto.startsWith(QLatin1Char('-'));
}

void EstadoCalculadora::anota(const QString& sufixo)
{
    fita_.append(QString(visor_).remove(QLatin1Char(' ')) + sufixo);
}

void EstadoCalculadora::defineValor(long double valor)
{
    valor_ = valor;
    digitado_ = TextoSimples(valor);
}

void EstadoCalculadora::calcula()
{
    indicador_ = QChar();
    if (operacao_ == QLatin1Char('/') && valor_ == 0) {
        // Nothing to show but the error; the next digit starts afresh.
        valor_ = 0;
        acumulador_ = 0;
        digitado_.clear();
        operacao_ = QChar();
        visor_ = kErro;
        negativo_ = false;
        novaEntrada_ = true;
        return;
    }
    // acumulador_ is the left operand, so after "10 -" and "4" this gives 6. With no pending
    // operation, the value is only shown again.
    switch (operacao_.unicode()) {
    case '+': defineValor(acumulador_ + valor_); break;
    case '-': defineValor(acumulador_ - valor_); break;
    case 'x': defineValor(acumulador_ * valor_); break;
    case '/': defineValor(acumulador_ / valor_); break;
    default: break;
    }
    mostra(ModoVisor::Resultado);
}

void EstadoCalculadora::Digito(int digito)
{
    const bool temVirgula = digitado_.contains(QLatin1Char(','));
    // Allows ten characters without a comma and fourteen with one, counting the comma and any
    // sign. Further digits are ignored.
    if (!novaEntrada_ && digitado_.size() >= (temVirgula ? 14 : 10))
        return;
    if (novaEntrada_) {
        digitado_.clear();
        valor_ = 0;
        novaEntrada_ = false;
    }
    digitado_ += QChar(QLatin1Char('0').unicode() + digito);
    valor_ = NumeroDigitado(digitado_);
    mostra(ModoVisor::Digitacao);
}

void EstadoCalculadora::Virgula()
{
    // A second comma, or a comma after more than ten characters, is ignored. On a new entry the
    // text starts as "0,".
    if (!novaEntrada_ && (digitado_.size() > 10 || digitado_.contains(QLatin1Char(','))))
        return;
    if (novaEntrada_) {
        digitado_ = QStringLiteral("0");
        valor_ = 0;
        novaEntrada_ = false;
    }
    digitado_ += QLatin1Char(',');
    mostra(ModoVisor::Digitacao);
}

void EstadoCalculadora::Operacao(QChar operacao)
{
    // Chaining with 2 + 3 +: the tape gets "3+" and "5=", and 5 becomes the left operand of the
    // new operation. Two operators pressed in a row only replace the pending one and add a tape
    // line.
    if (!operacao_.isNull() && !novaEntrada_) {
        anota(QString(operacao_));
        calcula();
        anota(QStringLiteral("="));
        if (operacao_.isNull())
            return;  // a division by zero ends the chain
    }
    acumulador_ = valor_;
    operacao_ = operacao;
    anota(QString(operacao));
    indicador_ = operacao;
    novaEntrada_ = true;
    mostra(ModoVisor::Resultado);
}

void EstadoCalculadora::Resultado()
{
    // When no new operand was typed, valor_ still equals acumulador_, so "2 + =" gives 4. With no
    // pending operation, this key computes nothing.
    if (!operacao_.isNull()) {
        anota(QStringLiteral(" "));
        calcula();
        anota(QStringLiteral("="));
    }
    operacao_ = QChar();
    novaEntrada_ = true;
    if (visor_ != kErro)
        mostra(ModoVisor::Resultado);
}

void EstadoCalculadora::LimpaTudo()
{
    // The memory is cleared only by an AC pressed when nothing else is left to clear, that is, by
    // the second of two presses.
    if (digitado_.isEmpty() && acumulador_ == 0 && operacao_.isNull()) {
        memoria_ = 0;
        memoriaIndicada_ = false;
    }
    digitado_.clear();
    valor_ = 0;
    acumulador_ = 0;
    operacao_ = QChar();
    novaEntrada_ = false;
    indicador_ = QChar();
    visor_ = QStringLiteral("           0");
    negativo_ = false;
    fita_.append(QStringLiteral("0C"));
}

void EstadoCalculadora::LimpaEntrada()
{
    // CE right after an operator cancels that operator and keeps the left operand; with no
    // operator pending it acts as AC. Otherwise it deletes the last typed character and redisplays
    // in result mode.
    if (novaEntrada_) {
        if (operacao_.isNull()) {
            LimpaTudo();
        } else {
            operacao_ = QChar();
            indicador_ = QChar();
        }
    } else if (!digitado_.isEmpty()) {
        digitado_.chop(1);
        valor_ = NumeroDigitado(digitado_);
        mostra(ModoVisor::Resultado);
    }
}

void EstadoCalculadora::TrocaSinal()
{
    defineValor(-valor_);
    mostra(ModoVisor::Digitacao);
    anota(QStringLiteral("="));
}

void EstadoCalculadora::LimpaMemoria()
{
    memoria_ = 0;
    memoriaIndicada_ = false;
}

void EstadoCalculadora::SomaMemoria()
{
    memoria_ += valor_;
    memoriaIndicada_ = true;
}

void EstadoCalculadora::SubtraiMemoria()
{
    memoria_ -= valor_;
    memoriaIndicada_ = true;
}

void EstadoCalculadora::RecuperaMemoria()
{
    // Recalling when the value already equals the memory clears the memory instead, so MR pressed
    // twice in a row empties it.
    if (valor_ != memoria_) {
        defineValor(memoria_);
        novaEntrada_ = true;
        mostra(ModoVisor::Resultado);
    } else {
        LimpaMemoria();
    }
    anota(QStringLiteral("M"));
}

void EstadoCalculadora::DefineDecimais(DecimaisCalculadora decimais)
{
    decimais_ = decimais;
    mostra(ModoVisor::Resultado);
}

bool EstadoCalculadora::Tecla(QChar tecla)
{
    const QChar c = tecla.toUpper();
    // After "M" the next key is always consumed: "+", "-", "C" and "R" act on the memory, and any
    // other key is dropped.
    if (prefixoMemoria_) {
        prefixoMemoria_ = false;
        switch (c.unicode()) {
        case '+': SomaMemoria(); return true;
        case '-': SubtraiMemoria(); return true;
        case 'C': LimpaMemoria(); return true;
        case 'R': RecuperaMemoria(); return true;
        default: return true;
        }
    }
    if (c.isDigit()) {
        Digito(c.digitValue());
        return true;
    }
    switch (c.unicode()) {
    case ',':
    case '.': Virgula(); return true;
    case '+':
    case '-':
    case '/': Operacao(c); return true;
    case '*': Operacao(QLatin1Char('x')); return true;
    case '=':
    case '\r': Resultado(); return true;
    case '\b': LimpaEntrada(); return true;
    case 'C': LimpaTudo(); return true;
    case 'S': TrocaSinal(); return true;
    case 'M': prefixoMemoria_ = true; return true;
    default: return false;
    }
}

void EstadoCalculadora::RecebeTexto(const QString& texto)
{
    const std::optional<double> valor = LeValor(texto);
    novaEntrada_ = true;
    if (!valor) {
        visor_ = kErro;
        negativo_ = false;
        return;
    }
    defineValor(*valor);
    mostra(ModoVisor::Resultado);
}

EstadoCalculadora& Calculadora()
{
    // Built on the first call and kept for the whole run, so every window shares the same numbers,
    // memory and tape.
    static EstadoCalculadora estado;
    return estado;
}
