/*
 * FiltroTabela keeps comparisons of field, operator and value joined by AND, both as text and as
 * parsed ComparacaoFiltro entries. analisa reads such a text with Leitor; com appends a comparison
 * given by its values and extends the text with the value quoted by ValorFiltro. Given a table's
 * definition, condicaoSql turns the comparisons into an SQL condition with ? placeholders and
 * collects the values to bind in the same order, and valoresSql collects those values alone.
 * forma_ records the shape of the comparisons: fields, operators and whether each value is blank.
 */
#include "store/FiltroTabela.h"

#include "shell/Erros.h"
#include "store/Esquema.h"
#include "store/ValorCampo.h"

#include <algorithm>

namespace {

// Reads one filter text left to right.
class Leitor {
public:
    // Only a reference to the text is held, so the Leitor must not outlive it; p_ is the next
    // position to read.
    explicit Leitor(const QString& texto) : t_(texto) { }

    [[noreturn]] void falha(const QString& motivo) const
    {
        throw ErroZelt(QStringLiteral("Filtro inválido (%1): \"%2\"").arg(motivo, t_));
    }

    void pulaBrancos()
    {
        while (p_ < t_.size() && t_[p_].isSpace())
            ++p_;
    }

    bool acabou()
    {
        pulaBrancos();
        return p_ >= t_.size();
    }

    QString nome()
    {
        pulaBrancos();
        const qsizetype inicio = p_;
        // A name starts with a letter or underscore and goes on with letters, digits and
        // underscores; anything else gives an empty name.
        if (p_ < t_.size() && (t_[p_].isLetter() || t_[p_] == u'_'))
            while (p_ < t_.size() && (t_[p_].isLetterOrNumber() || t_[p_] == u'_'))
                ++p_;
        return t_.mid(inicio, p_ - inicio);
    }

    QString operador()
    {
        pulaBrancos();
        // Two-character operators are tried first, so "<=" is not read as "<" followed by "=".
        for (const char* op : {"<=", ">=", "<>", "=", "<", ">"}) {
            const QString s = QString::fromLatin1(op);
            if (t_.mid(p_, s.size()) == s) {
                p_ += s.size();
                return s;
            }
        }
        falha(QStringLiteral("esperado um operador de comparação"));
    }

    ComparacaoFiltro valor(ComparacaoFiltro c)
    {
        pulaBrancos();
        // Inside quotes, two quotes stand for one: 'a''b' gives the value a'b.
        if (p_ < t_.size() && t_[p_] == u'\'') {
            c.citado = true;
            ++p_;
            for (;;) {
                if (p_ >= t_.size())
                    falha(QStringLiteral("aspas sem fechamento"));
                if (t_[p_] == u'\'') {
                    if (p_ + 1 < t_.size() && t_[p_ + 1] == u'\'') {
                        c.valor += u'\'';
                        p_ += 2;
                        continue;
                    }
                    ++p_;
                    return c;
                }
                c.valor += t_[p_++];
            }
        }
        c.citado = false;
        const qsizetype inicio = p_;
        if (p_ < t_.size() && (t_[p_] == u'-' || t_[p_] == u'+'))
            ++p_;
        while (p_ < t_.size() && (t_[p_].isDigit() || t_[p_] == u'.'))
            ++p_;
        c.valor = t_.mid(inicio, p_ - inicio);
        bool ok = false;
        c.valor.toDouble(&ok);
        if (!ok)
            falha(QStringLiteral("esperado um valor entre aspas ou um número"));
        return c;
    }

private:
    const QString& t_;
    qsizetype p_ = 0;
};

// One comparison of the condition, `"campo" operador valor`, the field
// within COALESCE(…, '') when an empty field takes part as ''.
void comparacao(QString& condicao, bool vazioComoTexto, const QString& campo, const QString& operador,
                QStringView valor)
{
    // The first comparison gets no " AND " before it.
    if (!condicao.isEmpty())
        condicao += QLatin1StringView(" AND ");
    // Example: NM_NOME with "<" and "?" gives COALESCE("NM_NOME", '') < ?.
    if (vazioComoTexto)
        condicao += QLatin1StringView("COALESCE(");
    condicao += u'"';
    condicao += campo;
    condicao += u'"';
    if (vazioComoTexto)
        condicao += QLatin1StringView(", '')");
    condicao += u' ';
    condicao += operador;
    condicao += u' ';
    condicao += valor;
}

}  // namespace

FiltroTabela FiltroTabela::analisa(const QString& texto)
{
    FiltroTabela f;
    f.texto_ = texto;
    Leitor l(texto);
    // An empty or blank text gives a filter with no comparisons.
    if (l.acabou())
        return f;
    for (;;) {
        ComparacaoFiltro c;
        c.campo = l.nome();
        if (c.campo.isEmpty())
            l.falha(QStringLiteral("esperado o nome de um campo"));
        c.operador = l.operador();
        f.acrescenta(l.valor(c));
        if (l.acabou())
            return f;
        // Only the word AND, in any case, may join comparisons: "A = 1 OR B = 2" fails here.
        if (l.nome().compare(QStringLiteral("AND"), Qt::CaseInsensitive) != 0)
            l.falha(QStringLiteral("esperado AND entre as comparações"));
    }
}

void FiltroTabela::acrescenta(ComparacaoFiltro c)
{
    // Adds the field, a NUL separator, the operator and '1' or '0' for a non-blank or blank value:
    // NR_CPF = '123' adds "NR_CPF", NUL, "=1".
    forma_ += c.campo;
    forma_ += QChar(0);
    forma_ += c.operador;
    forma_ += QStringView(c.valor).trimmed().isEmpty() ? u'0' : u'1';
    comparacoes_ << std::move(c);
}

FiltroTabela FiltroTabela::com(const QString& campo, const QString& operador, const QString& valor) const
{
    FiltroTabela f = *this;
    // Example: on a blank text, com("NR_CPF", "=", "123") makes the text NR_CPF = '123', with no "
    // AND " before it.
    const bool primeira = QStringView(texto_).trimmed().isEmpty();
    QString& texto = f.texto_;
    if (primeira)
        texto.clear();
    else
        texto += QLatin1StringView(" AND ");
    texto += campo;
    texto += u' ';
    texto += operador;
    texto += u' ';
    texto += ValorFiltro(valor);
    // The value is kept as given and marked as quoted.
    f.acrescenta(ComparacaoFiltro{campo, operador, valor, true});
    // A filter grown by com loses any link to a taxpayer's filter; doItemDe sets it again.
    f.contribuinte_.reset();
    return f;
}

FiltroTabela FiltroTabela::doItemDe(const FiltroTabela& contribuinte) const
{
    FiltroTabela f = *this;
    const auto& primeiras = contribuinte.comparacoes_;
    const auto mesma = [](const ComparacaoFiltro& a, const ComparacaoFiltro& b) {
        return a.campo == b.campo && a.operador == b.operador && a.valor == b.valor;
    };
    // Only a filter that starts with the taxpayer's comparisons narrows it.
    if (primeiras.size() < comparacoes_.size() &&
        std::equal(primeiras.begin(), primeiras.end(), comparacoes_.begin(), mesma))
        f.contribuinte_ = std::make_shared<const FiltroTabela>(contribuinte);
    return f;
}

const DefinicaoCampo& FiltroTabela::campoDe(const DefinicaoTabela& tabela, const ComparacaoFiltro& c) const
{
    const int i = tabela.posicaoCampo(c.campo);
    // An unknown field throws, naming the table and the filter text.
    if (i < 0)
        throw ErroZelt(
            QStringLiteral("Campo %1 não existe na tabela %2; filtro: \"%3\"").arg(c.campo, tabela.nome, texto_));
    return tabela.campos[i];
}

// The value the comparison binds; none for a blank one, which compares
// the field with '' (a bound empty QString may reach SQLite as NULL).
std::optional<QVariant> FiltroTabela::valorSql(const DefinicaoCampo& campo, const ComparacaoFiltro& c) const
{
    // Text fields and blank values are compared as text; other types are normalized by
    // NormalizaValorCampo and converted by ValorParaSql.
    if (campo.tipo == TipoCampo::Texto || QStringView(c.valor).trimmed().isEmpty()) {
        // Stored texts carry no trailing blanks; an empty field is NULL.
        QString v = c.valor;
        while (!v.isEmpty() && v.back().isSpace())
            v.chop(1);
        // Example: "   " becomes empty, so nothing is bound and the field is compared with ''.
        if (v.isEmpty())
            return std::nullopt;
        return v;
    }
    try {
        return ValorParaSql(campo.tipo, NormalizaValorCampo(campo.nome, campo.tipo, campo.tamanho, c.valor));
    } catch (const ErroZelt& e) {
        // Rethrown with the filter text added, so the message names the filter.
        throw ErroZelt(e.texto() + QStringLiteral("; filtro: \"%1\"").arg(texto_));
    }
}

QString FiltroTabela::condicaoSql(const DefinicaoTabela& tabela, QVariantList& valores) const
{
    QString condicao;
    condicao.reserve(comparacoes_.size() * 40);
    for (const auto& c : comparacoes_) {
        const DefinicaoCampo& campo = campoDe(tabela, c);
        std::optional<QVariant> v = valorSql(campo, c);
        if (!v) {
            // A NULL field becomes '' through COALESCE, so an empty field matches a blank value;
            // nothing is bound.
            comparacao(condicao, true, campo.nome, c.operador, u"''");
            continue;
        }
        // An empty text field counts as '', below any other text: only <,
        // <= and <> let it through. Elsewhere the bare column lets SQLite
        // use the table's indexes.
        const bool vazioPassa = campo.tipo == TipoCampo::Texto &&
            (c.operador == u'<' || c.operador == QStringLiteral("<=") || c.operador == QStringLiteral("<>"));
        // Example: NM_NOME <> 'X' gives COALESCE("NM_NOME", '') <> ?, so an empty name passes;
        // NR_CPF = '1' gives "NR_CPF" = ?.
        comparacao(condicao, vazioPassa, campo.nome, c.operador, u"?");
        valores << std::move(*v);
    }
    return condicao;
}

void FiltroTabela::valoresSql(const DefinicaoTabela& tabela, QVariantList& valores) const
{
    // The same values in the same order as condicaoSql binds them, blank ones skipped, so the two
    // stay in step.
    for (const auto& c : comparacoes_)
        if (std::optional<QVariant> v = valorSql(campoDe(tabela, c), c))
            valores << std::move(*v);
}

QString ValorFiltro(const QString& valor)
{
    // Quotes are doubled: a'b gives 'a''b', which Leitor reads back as a'b.
    QString v = valor;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}
