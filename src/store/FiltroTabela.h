#pragma once
// The program's filter texts: comparisons FIELD OP 'value' joined by AND
// ("NR_CPF = '12345678909' AND NR_ITEM = '03"), with the operators
// =, <>, <, >, <=, >=, a quoted value ('' stands for one quote) or a plain
// number. The text is parsed, never pasted into SQL: the values are bound.
#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

struct DefinicaoCampo;
struct DefinicaoTabela;

struct ComparacaoFiltro {
    QString campo;
    QString operador;
    QString valor;
    bool citado = true;  // written between quotes
};

class FiltroTabela {
public:
    FiltroTabela() = default;
    // ErroZelt naming the text when it is not a filter of this form.
    static FiltroTabela analisa(const QString& texto);

    // The filter with one more comparison, `campo operador 'valor'`, joined
    // by AND; built from the value, its text is what analisa reads back
    // into the same comparisons.
    FiltroTabela com(const QString& campo, const QString& operador, const QString& valor) const;

    // The same filter, known to narrow `contribuinte` (its first
    // comparisons) to the rows of one item by the comparisons after them;
    // unmarked when it does not start with them.
    FiltroTabela doItemDe(const FiltroTabela& contribuinte) const;
    // The taxpayer's filter this one narrows to an item; null for any other.
    const FiltroTabela* contribuinte() const { return contribuinte_.get(); }

    bool vazio() const { return comparacoes_.isEmpty(); }
    const QString& texto() const { return texto_; }
    const QList<ComparacaoFiltro>& comparacoes() const { return comparacoes_; }
    // The fields and operators of the comparisons and which values are
    // blank: on one table, filters of the same form make the same
    // condition, each binding its own values.
    const QString& forma() const { return forma_; }

    // The WHERE condition for the table, with `valores` to bind in order.
    // Text fields compare as text (an empty field equals ''), numeric
    // fields as numbers, dates by day. ErroZelt for a field the table
    // lacks or a value its field cannot hold.
    QString condicaoSql(const DefinicaoTabela& tabela, QVariantList& valores) const;
    // Only the values condicaoSql binds, with its errors.
    void valoresSql(const DefinicaoTabela& tabela, QVariantList& valores) const;

private:
    void acrescenta(ComparacaoFiltro c);
    const DefinicaoCampo& campoDe(const DefinicaoTabela& tabela, const ComparacaoFiltro& c) const;
    std::optional<QVariant> valorSql(const DefinicaoCampo& campo, const ComparacaoFiltro& c) const;

    QString texto_;
    QList<ComparacaoFiltro> comparacoes_;
    QString forma_;
    std::shared_ptr<const FiltroTabela> contribuinte_;
};

// A value quoted for a filter text: O'Hara → 'O''Hara'.
QString ValorFiltro(const QString& valor);
