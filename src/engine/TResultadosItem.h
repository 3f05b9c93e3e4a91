#pragma once
// The figures of one asset item's statement — gain, exemptions, taxable
// gain, tax due and tax paid — computed step by step from the item's rows.
//
// Two ways of use. Bound to an owner (an editor window or an item loader),
// the object works on the owner's own table objects, found by object name,
// already open and filtered; the editor calls the steps one by one while the
// user types. Free-standing (no owner), the object creates its own table
// objects on the data directory, opens and closes them itself, and the
// per-taxpayer collections run the whole computation (Calcula) per item.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class TTabela;

class TResultadosItem {
public:
    TResultadosItem(QObject* dono, const QString& cpf, const QString& especie);
    virtual ~TResultadosItem();
    TResultadosItem(const TResultadosItem&) = delete;
    TResultadosItem& operator=(const TResultadosItem&) = delete;

    // Open or close the object's own tables; nothing when bound to an owner.
    // Own tables open narrowed to the item when one is defined, else to the
    // taxpayer: the object never reads another one's rows.
    virtual void AbreTabelas();
    virtual void FechaTabelas();
    bool TabelasAbertas() const;

    // The whole computation of the current item.
    virtual void Calcula() = 0;

    // Zeroes every figure and flag from AnoAlienacao to ImpostoPago, except
    // ImpostoAposAplicacao, which every real-estate path sets again.
    void Limpa();
    void DefineItem(const QString& numero);
    void CalculaGanho();
    // Spreads the gain over the receipts of the item (GC_ALIEN, already
    // filtered to the item): gain received, tax due and tax paid of 2010.
    void CalculaPrestacoes(double ganho);
    // CalculaPrestacoes over the gain of the kind (GanhoAPrazo).
    void CalculaPrestacoes();
    void CalculaImpostoDevido();

    // Steps shared by the kinds; the alienation date, value and tax paid
    // are read from GC_APURA (GC_PARTI for participations), the answers
    // from the item table.
    void LeAnoAlienacao();  // empty date: 2010
    void LeValorAlienacao();
    void VerificaPrazo();            // IN_PRAZO "S" or "s"
    virtual void VerificaIsencao();  // small value
    // Receipts' Σ VR_IMPPAGO for an instalment sale, else VR_IMPOSTO.
    void LeImpostoPago();
    // 2010: 0 when exempt, the gain for a cash sale; otherwise the gain
    // received through the instalments.
    void CalculaGanhoTributavel();

    QString ObtemLetraEspecie() const { return Especie; }
    QString ObtemCpf() const { return Cpf; }
    QString ObtemNrItem() const { return NrItem; }
    double ObtemAliquota() const { return Aliquota; }
    int ObtemAnoAlienacao() const { return AnoAlienacao; }
    bool ObtemIsento() const { return Isento; }
    bool ObtemAPrazo() const { return APrazo; }
    double ObtemValorAlienacao() const { return ValorAlienacao; }
    double ObtemCustoAquisicao() const { return CustoAquisicao; }
    double ObtemGanhoCapital() const { return GanhoCapital; }
    double ObtemGanhoRecebido() const { return GanhoRecebido; }
    double ObtemGanhoNaoAplicado() const { return GanhoNaoAplicado; }
    double ObtemGanhoTributavel() const { return GanhoTributavel; }
    double ObtemImpostoDevido() const { return ImpostoDevido; }
    double ObtemImpostoAposAplicacao() const { return ImpostoAposAplicacao; }
    double ObtemImpostoPago() const { return ImpostoPago; }

protected:
    // The table of an object name: the owner's (matched without regard to
    // case) or, free-standing, a new one on `arquivo` in the data directory.
    TTabela* Tabela(const QString& nomeObjeto, const QString& arquivo);

    // Narrows a table to this item (with the nature code where the table
    // has one).
    void FiltraItem(TTabela& tabela);
    // Narrows GC_ALIEN to this item's receipts.
    void FiltraReceitas();
    // Σ of a GC_ALIEN field over the item's receipts, every running sum
    // truncated to cents; the current row stays where it was.
    double SomaReceitas(const QString& campo);
    // A figure of the receipts for an instalment sale (Σ of `campoReceita`
    // over the item's receipts), else the cash sale's field of `tabelaVista`.
    double ValorPrazoOuVista(const QString& campoReceita, TTabela& tabelaVista, const QString& campoVista);
    // "1" real estate, "2" movable goods, "3" share participation.
    QString Natureza() const;

    bool Alienacao2010() const { return AnoAlienacao == 2010; }

    // The computation of movable goods and participations once the item's
    // tables are filtered: a cash sale of 2010, then the receipts of an
    // instalment sale (every sale of an earlier year is one), then the
    // small-value exemption.
    void CalculaVendaComum();
    // The acquisition cost of the kind, read for a sale of 2010.
    virtual void LeCustos() { }
    // An exempt sale of 2010 keeps its gain and tax paid, nothing taxable.
    void ZeraTributacao();
    // The gain the receipts of an instalment sale are a share of.
    virtual double GanhoAPrazo() const;

    QString Especie;
    double Aliquota = 0.15;
    int AnoAlienacao = 0;
    bool Isento = false;
    bool APrazo = false;
    double ValorAlienacao = 0;
    double CustoAquisicao = 0;
    double GanhoCapital = 0;
    double GanhoRecebido = 0;
    double GanhoNaoAplicado = 0;
    double GanhoTributavel = 0;
    double ImpostoDevido = 0;
    double ImpostoAposAplicacao = 0;
    double ImpostoPago = 0;
    QString Cpf;
    QString NrItem;
    QObject* Dono = nullptr;
    TTabela* TabelaAlien = nullptr;
    TTabela* TabelaBem = nullptr;      // GC_IMOVE, GC_BMOVE or GC_PARTI
    TTabela* TabelaValores = nullptr;  // GC_APURA, or GC_PARTI

private:
    // Runs `passo` on every receipt row with a month 1 to 12, from the
    // first; rows with any other month are left for the verification.
    void ParaCadaReceita(const std::function<void(TTabela&)>& passo);

    std::unique_ptr<QObject> tabelasProprias_;
    struct TabelaPropria {
        TTabela* tabela;
        QString arquivo;  // closing a table forgets its name
    };
    std::vector<TabelaPropria> proprias_;
};
