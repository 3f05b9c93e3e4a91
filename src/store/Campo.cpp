/*
 * Reads the current row through the table's valorAtual and converts each value by the field's
 * type. Writes are normalized by NormalizaValorCampo and handed to the table's gravaValorAtual.
 * The display and entry texts go through the optional handlers when these are set.
 */
#include "store/Campo.h"

#include "store/Tabela.h"
#include "store/ValorCampo.h"

#include <QLocale>
#include <cmath>
#include <limits>

TCampo::TCampo(TTabela& tabela, QString nome, TipoCampo tipo, int tamanho, bool obrigatorio, bool calculado,
               int posicao)
    : tabela_(tabela), nome_(std::move(nome)), tipo_(tipo), tamanho_(tamanho), obrigatorio_(obrigatorio),
      calculado_(calculado), posicao_(posicao)
{ }

bool TCampo::vazio() const
{
    const QVariant v = valor();
    return !v.isValid() || v.isNull();
}

QVariant TCampo::valor() const { return tabela_.valorAtual(*this); }

QString TCampo::comoTexto() const { return TextoValorCampo(tipo_, valor()); }

double TCampo::comoNumero() const
{
    const QVariant v = valor();
    // Dates and empty values read as 0. Text is trimmed and read in C notation, so " 12.5 " gives
    // 12.5 and "12,5" gives 0.
    if (!v.isValid() || v.isNull() || tipo_ == TipoCampo::Data)
        return 0;
    if (tipo_ == TipoCampo::Texto)
        return QLocale::c().toDouble(v.toString().trimmed());
    return v.toDouble();
}

int TCampo::comoInteiro() const
{
    // Rounds half away from zero, then clamps into int: 2.5 gives 3, -2.5 gives -3 and 3e10 gives
    // the int maximum.
    const double d = std::round(comoNumero());
    constexpr double maximo = std::numeric_limits<int>::max();
    constexpr double minimo = std::numeric_limits<int>::min();
    return int(std::clamp(d, minimo, maximo));
}

QDate TCampo::comoData() const
{
    const QVariant v = valor();
    if (tipo_ == TipoCampo::Data)
        return v.toDate();
    if (tipo_ == TipoCampo::Texto)
        return QDate::fromString(v.toString(), QStringLiteral("dd/MM/yyyy"));
    // Numeric fields have no date reading and give an invalid date.
    return {};
}

void TCampo::defineValor(const QVariant& valor)
{
    tabela_.gravaValorAtual(*this, NormalizaValorCampo(nome_, tipo_, tamanho_, valor));
}

void TCampo::defineTexto(const QString& texto) { defineValor(texto); }
void TCampo::defineNumero(double numero) { defineValor(numero); }
void TCampo::defineInteiro(int numero) { defineValor(numero); }
void TCampo::defineData(const QDate& data) { defineValor(data.isValid() ? QVariant(data) : QVariant()); }
void TCampo::limpa() { defineValor(QVariant()); }

QString TCampo::textoExibicao() const { return aoObterTexto ? aoObterTexto(*this) : comoTexto(); }

void TCampo::defineTextoEntrada(const QString& texto)
{
    if (aoDefinirTexto)
        aoDefinirTexto(*this, texto);
    else
        defineTexto(texto);
}
