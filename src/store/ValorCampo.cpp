/*
 * Converts field values between their forms: what the user or caller supplies, the in-memory
 * value, display text, and SQLite column values, plus the SQLite column type for each field type.
 * NormalizaValorCampo dispatches on the field type to the normaliza* helpers, which throw ErroZelt
 * naming the field on bad input. The read, write and text functions never throw. Dates use two
 * formats: dd/MM/yyyy for text shown or typed, and yyyy-MM-dd for storage. An invalid, null or
 * blank input becomes a null QVariant in both directions.
 */
#include "store/ValorCampo.h"

#include "shell/Erros.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// The display format, and also the first format tried when text is typed into a date field.
constexpr const char* kFormatoData = "dd/MM/yyyy";
// The stored format. It is the second format tried for typed text, the one ValorParaSql writes,
// and the one DataDoSql reads.
constexpr const char* kFormatoDataSql = "yyyy-MM-dd";

// Being noreturn lets the helpers call this in an if or else branch without a return after it. The
// message quotes the raw value as text.
[[noreturn]] void recusa(const QString& campo, const QVariant& valor)
{
    throw ErroZelt(QStringLiteral("Valor inválido para o campo %1: '%2'").arg(campo, valor.toString()));
}

// Byte arrays count as text, so they are parsed through toString like strings.
bool ehTexto(const QVariant& v) { return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray; }

// A zero or negative size means no limit. Trailing whitespace is removed after the cut, while
// leading blanks stay: "ABC  " with size 4 becomes "ABC " and then "ABC".
QString cortaTexto(QString s, int tamanho)
{
    if (tamanho > 0 && s.size() > tamanho)
        s.truncate(tamanho);
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

QVariant normalizaNumero(const QString& campo, const QVariant& valor)
{
    bool ok = true;
    double d = 0;
    // With the C locale the dot is the decimal point and group separators fail, so " 1.5 " gives
    // 1.5. A QDate is kept out of the numeric branch even if QVariant could convert it.
    if (ehTexto(valor)) {
        // "1,500" is not a number here: entry formats are the callers' business.
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        d = c.toDouble(valor.toString().trimmed(), &ok);
    } else if (valor.canConvert<double>() && valor.typeId() != QMetaType::QDate)
        d = valor.toDouble(&ok);
    else
        ok = false;
    // A NaN or infinite result is refused just like unparsable input.
    if (!ok || !std::isfinite(d))
        recusa(campo, valor);
    return d;
}

}  // namespace

// Inteiro gives 2147483647 and Curto gives 32767.
qint64 MaiorInteiroDoCampo(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Inteiro: return std::numeric_limits<qint32>::max();
    case TipoCampo::Curto: return std::numeric_limits<qint16>::max();
    default: return 0;
    }
}

namespace {

QVariant normalizaInteiro(const QString& campo, TipoCampo tipo, const QVariant& valor)
{
    // The range is checked on the rounded value. For Curto, 32767.4 rounds to 32767 and passes,
    // while 32767.5 rounds to 32768 and is refused. The floor is -limite-1, so -32768 passes.
    // std::round sends halves away from zero, so -2.5 becomes -3.
    const double d = normalizaNumero(campo, valor).toDouble();
    const double limite = double(MaiorInteiroDoCampo(tipo));
    const double r = std::round(d);
    if (r > limite || r < -limite - 1)
        throw ErroZelt(QStringLiteral("Valor fora da faixa do campo %1: %2").arg(campo, valor.toString()));
    // Past the check the value fits in an int for both integer types.
    return int(r);
}

QVariant normalizaData(const QString& campo, const QVariant& valor)
{
    QDate d;
    // A QDateTime keeps only its date. For text, dd/MM/yyyy is tried first and then yyyy-MM-dd; if
    // both fail the value is refused.
    if (valor.typeId() == QMetaType::QDate)
        d = valor.toDate();
    else if (valor.typeId() == QMetaType::QDateTime)
        d = valor.toDateTime().date();
    else if (ehTexto(valor)) {
        const QString s = valor.toString().trimmed();
        d = QDate::fromString(s, QString::fromLatin1(kFormatoData));
        if (!d.isValid())
            d = QDate::fromString(s, QString::fromLatin1(kFormatoDataSql));
        if (!d.isValid())
            recusa(campo, valor);
    } else
        recusa(campo, valor);
    // An invalid QDate or QDateTime passed in is not refused; it becomes null.
    return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace

// Valor and Numero hold doubles, and Inteiro and Curto hold ints. Texto and Data are not numeric.
bool TipoNumerico(TipoCampo tipo)
{
    return tipo == TipoCampo::Valor || tipo == TipoCampo::Numero || tipo == TipoCampo::Inteiro ||
        tipo == TipoCampo::Curto;
}

QVariant NormalizaValorCampo(const QString& campo, TipoCampo tipo, int tamanho, const QVariant& valor)
{
    // Emptiness is settled before the dispatch, so blank text never reaches the number or date
    // parsers.
    if (!valor.isValid() || valor.isNull())
        return {};
    // An empty entry empties a field of any type.
    if (ehTexto(valor) && valor.toString().trimmed().isEmpty())
        return {};
    switch (tipo) {
    case TipoCampo::Texto: {
        // A QDate put into a text field is written in the display format.
        const QString s = valor.typeId() == QMetaType::QDate
            ? valor.toDate().toString(QString::fromLatin1(kFormatoData))
            : valor.toString();
        const QString cortado = cortaTexto(s, tamanho);
        // The cut can leave nothing: "   x" with size 2 becomes "  ", then "", then null.
        return cortado.isEmpty() ? QVariant() : QVariant(cortado);
    }
    case TipoCampo::Valor:
    case TipoCampo::Numero: return normalizaNumero(campo, valor);
    case TipoCampo::Inteiro:
    case TipoCampo::Curto: return normalizaInteiro(campo, tipo, valor);
    case TipoCampo::Data: return normalizaData(campo, valor);
    }
    // This is reached only for a TipoCampo value the switch does not handle.
    return {};
}

QString TextoValorCampo(TipoCampo tipo, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (tipo) {
    case TipoCampo::Valor:
    // The shortest round-trip digits in 'f' notation, without an exponent: 1.5 gives "1.5" and
    // 1e20 gives "100000000000000000000". Integers and text go through QVariant::toString.
    case TipoCampo::Numero: return QString::number(valor.toDouble(), 'f', QLocale::FloatingPointShortest);
    case TipoCampo::Data: return valor.toDate().toString(QString::fromLatin1(kFormatoData));
    default: return valor.toString();
    }
}

QVariant ValorParaSql(TipoCampo tipo, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    // Only dates are rewritten, as yyyy-MM-dd text. Every other value is passed through unchanged.
    if (tipo == TipoCampo::Data)
        return valor.toDate().toString(QString::fromLatin1(kFormatoDataSql));
    return valor;
}

namespace {

// A stored date: "yyyy-MM-dd" read digit by digit (every row read goes
// through here); any other text as QDate reads the format.
QDate DataDoSql(const QString& s)
{
    const auto digito = [&s](int i) { return s[i].unicode() - u'0'; };
    const auto ehDigito = [&s](int i) { return s[i] >= u'0' && s[i] <= u'9'; };
    // The fast path needs exactly ten characters, with dashes at indexes 4 and 7 and digits
    // everywhere else. A month or day out of range still gives an invalid QDate, which ValorDeSql
    // turns into null.
    if (s.size() == 10 && s[4] == u'-' && s[7] == u'-' && ehDigito(0) && ehDigito(1) && ehDigito(2) && ehDigito(3) &&
        ehDigito(5) && ehDigito(6) && ehDigito(8) && ehDigito(9))
        return QDate(digito(0) * 1000 + digito(1) * 100 + digito(2) * 10 + digito(3), digito(5) * 10 + digito(6),
                     digito(8) * 10 + digito(9));
    // Any other shape goes through QDate's parser with the same format, and a mismatch yields an
    // invalid QDate.
    return QDate::fromString(s, QString::fromLatin1(kFormatoDataSql));
}

}  // namespace

// This is the inverse of ValorParaSql. An empty stored string becomes null, keeping the in-memory
// rule that an empty value is null.
QVariant ValorDeSql(TipoCampo tipo, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (tipo) {
    case TipoCampo::Texto: {
        const QString s = valor.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case TipoCampo::Valor:
    case TipoCampo::Numero: return valor.toDouble();
    case TipoCampo::Inteiro:
    case TipoCampo::Curto: return valor.toInt();
    case TipoCampo::Data: {
        const QDate d = DataDoSql(valor.toString());
        return d.isValid() ? QVariant(d) : QVariant();
    }
    }
    return {};
}

// Dates are TEXT because ValorParaSql stores them as yyyy-MM-dd strings.
QString TipoSql(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Valor:
    case TipoCampo::Numero: return QStringLiteral("REAL");
    case TipoCampo::Inteiro:
    case TipoCampo::Curto: return QStringLiteral("INTEGER");
    default: return QStringLiteral("TEXT");
    }
}
