#pragma once
// The items of one kind of a taxpayer with their transports: the figures
// each item carries into the annual declaration. A collection computes every
// item of the CPF once, when it is created, with one free-standing result
// object; it does not follow later edits (callers recreate it).
#include <QString>
#include <array>
#include <memory>

class TTabela;
class TResultadosItem;

struct TransporteItem {
    double Isento = 0;      // exempt income of the item
    double Tributavel = 0;  // income subject to exclusive taxation
    double ImpostoPago = 0;
    double ImpostoDevido = 0;
};

inline constexpr int kPrimeiroItem = 1;
inline constexpr int kUltimoItem = 99;

// How a collection starts: every item of the CPF computed from the tables,
// or empty, for a caller that computes each item anyway and hands its
// result over (TransportaResultado), so no item is computed twice.
enum class InicioColecao { CalculaItens, Vazia };

class TBens {
public:
    virtual ~TBens();
    TBens(const TBens&) = delete;
    TBens& operator=(const TBens&) = delete;

    QString ObtemCpf() const { return Cpf; }

    // Items are numbered 1 to 99; any other index is ignored (reads 0).
    virtual void LimpaItem(int indice);
    virtual void TrocaItens(const QString& item1, const QString& item2);
    void LimpaItemPorNumero(const QString& item);
    virtual double ObtemTributavelItem(int indice) const;
    virtual double ObtemIsentoItem(int indice) const;
    virtual double ObtemImpostoPagoItem(int indice) const;
    TransporteItem ObtemTransporte(int indice) const;

    double TotalImpostoPago() const;
    double TotalTributavel() const;
    double TotalIsentoItens() const;
    double TotalIsento() const;
    double TotalImpostoDevido() const;

    // Computes one item (number "01" to "99") into its transports.
    void CalculaItem(const QString& item);
    // Computes every item of the CPF found in the collection's item table.
    void CalculaTodos();
    // The transports of one item (number "01" to "99") from a result of the
    // collection's kind already computed for it elsewhere, exactly as
    // CalculaItem sets them from its own computation.
    void TransportaResultado(const QString& item, const TResultadosItem& resultado);

    // The item number "01".."99" as an index, or 0 when it is none.
    static int IndiceItem(const QString& item);
    static bool IndiceValido(int indice) { return indice >= kPrimeiroItem && indice <= kUltimoItem; }

protected:
    // `arquivoItens` names the kind's item table ("Gc_imove.db"...).
    TBens(const QString& cpf, const QString& arquivoItens);

    // Opens the item table, computes every item, closes it again; run by
    // the constructor of each kind once its result object exists (unless
    // the collection starts empty).
    void CalculaColecao();

    // The kind's own per-item values, for LimpaItem and TrocaItens (valid
    // indexes only).
    virtual void LimpaValores(int indice) { }
    virtual void TrocaValores(int a, int b) { }

    virtual TResultadosItem& Resultado() = 0;
    // Steps 3 and 4 of an item: its transports from the computed result,
    // which is of the collection's kind.
    virtual void TransportaItem(int indice, const TResultadosItem& resultado) = 0;

    // Exchanges two entries of a per-item array.
    template <typename T> static void Troca(std::array<T, kUltimoItem + 1>& valores, int a, int b)
    {
        std::swap(valores[a], valores[b]);
    }

    // Σ over the items 1 to 99, in increasing order.
    template <typename F> double Soma(F parcela) const
    {
        double total = 0;
        for (int i = kPrimeiroItem; i <= kUltimoItem; ++i)
            total += parcela(i);
        return total;
    }

    QString Cpf;
    std::array<TransporteItem, kUltimoItem + 1> Itens{};  // index 0 unused

private:
    std::unique_ptr<TTabela> tabelaItens_;
    QString arquivoItens_;
};
