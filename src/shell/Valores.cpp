#include "shell/Valores.h"

#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/NumeroDecimal.h"
#include "shell/ServicoMensagens.h"

#include <cmath>

namespace {

// Limits of LimpaNumero, both excluded.
constexpr double kMinimo = -10'000'000'000.0;
constexpr double kMaximo = 100'000'000'000.0;
// Without a separator, collecting stops at this many characters.
constexpr int kMaximoCaracteres = 18;

[[noreturn]] void RecusaValor(const QString& texto)
{
    MostraAviso(texto);
    Aborta();
}

}  // namespace

double TruncaDuasCasas(double x)
{
    if (!std::isfinite(x))
        return x;
    // The figure is first written with 17 significant digits (exactly what
    // "%.16e" prints: the binary value correctly rounded, enough to tell
    // every double apart). On that text, and not on the binary value, it is
    // rounded half away from zero at the fourth decimal and then cut after
    // the second. So 2.99995, held as 2.99994999999999985…, reads
    // 2.9999500000000000 and gives 3.00, while 10.125 gives 10.1250 → 10.12.
    //
    // Most figures are already whole cents, and for them this gives the
    // figure back: below 10^11 the 17 digits stray from the cents by less
    // than 10^-5, which the rounding at the fourth decimal takes away. Such
    // a figure is the nearest double to c / 100 for an integer c.
    if (x == 0)
        return 0.0;
    if (std::fabs(x) < 1e11) {
        const double centavos = std::round(x * 100);
        if (centavos / 100 == x)
            return x;
    }
    return NumeroDecimal::deDouble(x).arredondado(4).cortado(2).paraDouble();
}

bool IguaisAproximado(double a, double b) { return std::fabs(b - a) < 0.000001; }

QString LimpaNumero(const QString& texto)
{
    QString r;
    bool separador = false;
    int decimais = 0;
    for (const QChar c : texto) {
        if (!separador && r.size() >= kMaximoCaracteres)
            break;
        if (c == u'-' && r.isEmpty()) {
            r += c;
        } else if (c >= u'0' && c <= u'9') {
            if (separador) {
                if (decimais == 2)
                    continue;
                ++decimais;
            }
            r += c;
        } else if (c == u',' && !separador) {
            separador = true;
            r += u'.';
        }
    }
    const auto numero = NumeroDecimal::deTexto(r, u'.');
    if (!numero)
        return {};
    const double valor = numero->paraDouble();
    if (!(valor > kMinimo && valor < kMaximo))
        RecusaValor(QString::fromUtf8(kTextoValorExcede));
    if (r.endsWith(u'.'))
        r.chop(1);
    return r;
}

double ValorTexto(const QString& texto)
{
    const auto numero = NumeroDecimal::deTexto(LimpaNumero(texto), u'.');
    return numero ? numero->paraDouble() : 0.0;
}

double ValorDigitado(const QString& texto, QObject* form)
{
    QString semMilhar = texto.trimmed();
    semMilhar.remove(u'.');
    if (semMilhar.startsWith(u'+'))
        semMilhar.remove(0, 1);
    if (semMilhar.isEmpty())
        return 0.0;
    const auto numero = NumeroDecimal::deTexto(semMilhar, u',');
    if (!numero)
        RecusaValor(QStringLiteral("\"%1\" não é um valor válido").arg(texto.trimmed()));
    // The cents, written out in full (never in exponent form), go through
    // the limits of LimpaNumero, which also keeps two decimals of them.
    const NumeroDecimal emCentavos = numero->deslocado(2);
    const QString centavos = LimpaNumero(emCentavos.texto(emCentavos.casasDecimais(), u',', QChar()));
    const auto limpo = NumeroDecimal::deTexto(centavos, u'.');
    const double valor = limpo ? limpo->deslocado(-2).paraDouble() : 0.0;
    if (valor < 0) {
        MostraMensagem(form, MsgValorNegativo);
        Aborta();
    }
    return valor;
}

QString ZerosAEsquerda(qint64 numero, int largura)
{
    const QString texto = QString::number(numero);
    if (texto.size() >= largura)
        return texto.right(largura);
    return QString(largura - texto.size(), u'0') + texto;
}

int Maior(int a, int b) { return a > b ? a : b; }
