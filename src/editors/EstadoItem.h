#pragma once
// The state of one loaded asset item, shared by its statement editor, the
// export and the printing: the item's table objects narrowed to it (owned
// here under the names the engine's bound mode looks up), the result object
// bound to them, the page flags, the month grids with their row
// controllers, the item's figures and the texts of the result labels that
// show them. The editors bind their widgets to it; the export and the
// printing load items into it without any window.
#include "editors/RotulosFiguras.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct CampoExigido;
class GradePrazo;
class TBens;
class TControlaLinhas;
class TControlaNotebookMenu;
class TResultadosItem;
class TTabela;

// What closing an item decided.
enum class Fechamento {
    Fica,           // refused, or the user chose to stay: the editor stays open
    Fecha,          // the item is kept as it stands
    FechaExcluindo  // the user chose to leave and have the item deleted
};

// More receipts than months in the item's instalment table.
inline constexpr const char* kMaisDeDozeRecebimentos =
    "Há um número maior que 12 registros na tabela de alienação a prazo. Favor mudar a pergunta \"A alienação "
    "foi a prazo\" para Não e depois para Sim a fim de corrigir o erro.";

class EstadoItem : public QObject {
    Q_OBJECT
public:
    ~EstadoItem() override;

    // Loads and computes one item ("01".."99"). With "NV" a new item is
    // created first, in one transaction: its row of the item table, with
    // the lowest free number of the kind (which becomes the item) and the
    // answers the kind starts with, and for real estate and movable goods
    // its GC_APURA row with the item's key.
    // Loading writes what an editor's loading writes (receipts of months
    // before a 2010 alienation are deleted; the deferral percentage of a
    // 2010 instalment sale is stored in its receipts). Any failure leaves
    // the state unloaded and goes on to the caller; a table that cannot be
    // opened was reported already and aborts silently.
    void CarregaItem(const QString& cpf, const QString& item);
    // Back to the unloaded state: figures 0, labels "0,00", grids empty,
    // tables closed, result object, page controller and row controllers
    // freed.
    void DescarregaItem();
    bool Carregado() const { return bool(resultado_); }
    // For a loader that reads only the tables and the result object (the
    // export): loading leaves the month grids empty instead of filling them
    // from the receipts. Editors and the printing keep them (the default).
    void DispensaGrades(bool dispensa) { gradesDispensadas_ = dispensa; }
    // Likewise for the result labels: they stay as they start ("0,00" and
    // the fixed texts) and nothing is formatted for them. The figures are
    // kept all the same.
    void DispensaRotulos(bool dispensa);
    // Called by every loading once the item's tables stand on its rows, and
    // before the loading computes or writes anything: the export checks the
    // item there, on its rows as they are stored. Whatever it moves it puts
    // back on the first row.
    std::function<void(EstadoItem&)> aoAbrirItem;

    // Every figure from the result object's last computation, and the
    // labels that show them.
    virtual void MostraResultados() = 0;
    // An input of the figures was entered: the engine computes the item
    // again from its rows (a row being edited is written first) and every
    // label follows, whatever widget had the focus.
    void Recalcula();
    // The page flags from the item's data: identification, the 2010 pages
    // and the cash page; the instalment page instead of the cash page for a
    // taxable instalment sale; only identification and instalments for an
    // earlier year's sale.
    virtual void AjustaFichas();
    // The item's gain is exempt, by the item's answers as they stand.
    virtual bool EhIsento() = 0;
    // Exempt and non-taxable income of the item.
    virtual double RetornaIsentoPrazo() = 0;
    // Income subject to exclusive taxation of a cash sale; as money text.
    virtual double RendimentoExclusivoVista() = 0;
    QString RetornaExclusivoVista();
    // What the editor computes when it shows the instalment page and the
    // cash page: grids, engine figures and labels (the editor adds focus,
    // captions and boxes).
    virtual void PreparaPaginaPrazo() = 0;
    virtual void PreparaPaginaCalculo() = 0;
    // When the editor loses the focus: rows appended and never typed in
    // dropped, the rows written, the visible month grid (with the gain
    // percentage of a 2010 sale) saved into GC_ALIEN, and the item
    // recomputed in the taxpayer's collection when one exists.
    void GravaAoDesativar();
    // Rows appended to the kind's lists and never typed in are dropped
    // before the tables are written; a row half typed may ask first.
    virtual void DescartaLinhasVazias() { }

    // Closing, once the window wrote the input it had pending: what was
    // typed is written as when the window loses the focus, the page flags
    // are stored with the item, and the item is checked and cleaned of the
    // data that do not apply to it. Questions and warnings go through the
    // message service. The item stays loaded; the editor unloads it.
    Fechamento Fecha();
    // The asset list's code for the deletion of the loaded item.
    int CodigoExclusao() const;

    // Leaving the identification page: the first of the kind's required
    // fields (CamposExigidos) that is missing, or none.
    std::optional<CampoExigido> FaltaNaIdentificacao() const;

    // After the exemption questions of a 2010 sale: an exempt or cash sale
    // keeps the cash page and loses the instalment page with its receipts;
    // a taxable instalment sale the other way round.
    virtual void FichasAposIsencoes();
    // The item recomputed in the taxpayer's collection, when one exists.
    void CalculaNaColecao();
    // The instalment page of the kind's editor (the cash page follows it).
    int PaginaDoPrazo() const { return PaginaPrazo(); }

    int Tipo() const { return tipo_; }  // 1 real estate, 2 movable goods, 3 participation
    QString Natureza() const;           // "1", "2" or "3"
    QString ObtemCpf() const { return Cpf; }
    QString ObtemNrItem() const { return NrItem; }

    // The table object of that name (any case); ErroZelt when there is none.
    TTabela& Tabela(const QString& nomeObjeto) const;
    TTabela& TabelaItem() const;  // GC_IMOVE, GC_BMOVE or GC_PARTI
    TTabela& TabelaAlien() const;
    // The table holding DT_ALIEN, VR_ALIEN and the taxes: GC_APURA, or the
    // item table of a participation.
    virtual TTabela& TabelaValores() const = 0;

    // Null while no item is loaded.
    TResultadosItem* Resultado() const { return resultado_.get(); }
    TControlaNotebookMenu* Fichas() const { return fichas_.get(); }

    // The grids (SgPrazo first) and their row controllers (null while no
    // item is loaded).
    const std::vector<GradePrazo*>& Grades() const { return grades_; }
    GradePrazo& SgPrazo() const { return *grades_.front(); }
    TControlaLinhas* LinhasDe(const GradePrazo& grade) const;
    TControlaLinhas* Linhas() const { return LinhasDe(SgPrazo()); }
    // The grid the instalment page shows.
    virtual GradePrazo& GradeVisivel() const { return SgPrazo(); }

    // The figures the editor shows, as numbers: what is printed and
    // computed with the item is read here, never from a label.
    const FigurasItem& Figuras() const { return figuras_; }

    // Result labels by the names of the editor's labels.
    QString Rotulo(const QString& nome) const { return rotulos_.value(nome); }
    QStringList NomesRotulos() const { return rotulos_.keys(); }

    // The answer "A alienação foi a prazo/prestação?" can be changed (an
    // alienation of 2010).
    bool GrupoPrazoHabilitado() const { return grupoPrazoHabilitado_; }
    void DefineGrupoPrazoHabilitado(bool habilitado);

Q_SIGNALS:
    void rotuloMudou(const QString& nome, const QString& texto);
    // An answer group became changeable or fixed: the radio groups follow.
    void gruposMudaram();

protected:
    // `nomeObjeto` is the editor form's object name ("FoGanimove"...).
    EstadoItem(int tipo, const QString& nomeObjeto, QObject* dono);

    // The loading of the kind, once the CPF and item are kept.
    virtual void Carrega() = 0;
    // The instalment page of the kind's editor; the cash page follows it.
    virtual int PaginaPrazo() const = 0;
    // The required fields of the identification page, in the order they
    // are checked.
    virtual QList<CampoExigido> CamposExigidos() const = 0;

    // The closing of the kind: what is stored with the item before its page
    // flags; the deletion question asked when the item lacks what it cannot
    // be kept without (ItemCompleto, the rule of CompletudeItem.h); the
    // question when a 2010 sale has no alienation value; the kind's own
    // check of a 2010 sale (a question that may leave deleting: Fica or
    // FechaExcluindo; Fecha goes on).
    virtual void GravaAntesDasFichas() { }
    bool ItemCompleto() const;
    virtual QString PerguntaExclusao() const = 0;
    virtual QString PerguntaValorAlienacao() const = 0;
    virtual Fechamento ConfereOutrosValores() { return Fechamento::Fecha; }
    // The data an exempt 2010 sale does not use (its receipts) and those an
    // earlier year's sale does not use, deleted.
    virtual void LimpaDadosDoIsento();
    virtual void LimpaDadosNaoUsados() = 0;
    // The taxes a taxable instalment sale does not keep; whether a cash
    // sale loses its receipts at closing.
    virtual QStringList ImpostosDoPrazo() const = 0;
    virtual bool ApagaRecebimentosAVista() const { return false; }
    // The answer of a deletion question: leave deleting, or stay.
    static Fechamento SaiExcluindoSe(const QString& pergunta);

    // Movable goods and participations store the deferral percentage of a
    // 2010 instalment sale in its receipts when they load it.
    virtual bool GravaDiferimentoAoCarregar() const { return true; }
    // The gain percentage of the item's receipts in 2010.
    virtual double PercentualGanho() = 0;
    // The taxpayer's collection of the kind, when it exists for this CPF.
    virtual TBens* Colecao() const = 0;

    // Building blocks of the kind's constructor.
    TTabela& CriaTabela(const QString& nomeObjeto, const QString& arquivo, const QString& indice);
    GradePrazo& CriaGrade(const QString& nomeObjeto, int colunas);
    // The labels that show figures start (and return to) "0,00"; text
    // labels to `textos`.
    void DeclaraRotulos(const std::vector<RotuloFigura>& figuras, const QMap<QString, QString>& textos = {});

    // Building blocks of Carrega.
    void DefineResultado(std::unique_ptr<TResultadosItem> resultado);
    void DefineFichas(std::unique_ptr<TControlaNotebookMenu> fichas);
    // Opens the kind's tables (narrowed to the taxpayer as they open, so no
    // other taxpayer's rows are read); aborts silently on failure.
    void AbreTabelas(const QStringList& referencias = {});
    void FiltraContribuinte(TTabela& tabela);
    void FiltraItem(TTabela& tabela);
    void InsereNovoItemSePedido();
    void CriaLinhas();
    // Year and month of DT_ALIEN in `tabela`; an empty date is December 1899.
    std::pair<int, int> AnoMesAlienacao(TTabela& tabela) const;
    // Column 0 never, column 2 only for an earlier year's sale.
    void DefineParadasPercentual(GradePrazo& grade, int anoAlienacao);
    // PreencheGrade of a grid of the loaded item, unless DispensaGrades.
    void PreencheGradeCarregada(GradePrazo& grade);
    bool GradesDispensadas() const { return gradesDispensadas_; }
    // The engine's computation of the loaded item, the deferral percentage
    // stored where the kind does it, the labels and the page flags.
    void CalculaCarregado();
    // The gain percentage of a 2010 sale down the enabled months of every
    // grid, and the visible grid recomputed.
    void EscrevePercentualGanho();
    // The instalment page of movable goods and participations: selection
    // on the first month, the gain percentage of a 2010 sale, the income of
    // exclusive taxation.
    void PreparaGradePrazo();

    // The header's description (LaDescricao) follows the item row's field.
    void AcompanhaDescricao(const QString& campo);

    void DefineRotulo(const QString& nome, const QString& texto);
    // The item's figures become these, or one figure this value; the labels
    // that show them follow.
    void MostraFiguras(const FigurasItem& figuras);
    void DefineFigura(double FigurasItem::*figura, double valor);

    QString Cpf;
    QString NrItem;

private:
    // Closing: the page flags stored; the receipts of an instalment sale
    // checked (false with more than 12).
    void GravaFichas();
    bool ConfereRegistrosPrazo();
    // New rows of the item's dependent tables get the item's key.
    void PreencheChaves(TTabela& tabela);
    // Writes the deferral percentage into every receipt of the item.
    void GravaPercentualDiferimento(double percentual);
    // Every label back to its starting text (none while they are dispensed).
    void VoltaRotulosIniciais();
    void MostraFigura(const RotuloFigura& rotulo);

    int tipo_;
    std::unique_ptr<TResultadosItem> resultado_;
    std::unique_ptr<TControlaNotebookMenu> fichas_;
    std::vector<GradePrazo*> grades_;
    std::vector<std::unique_ptr<TControlaLinhas>> linhas_;
    std::vector<TTabela*> tabelas_;
    FigurasItem figuras_;
    std::vector<RotuloFigura> rotulosFiguras_;
    QMap<QString, QString> rotulos_;
    QMap<QString, QString> rotulosIniciais_;
    bool grupoPrazoHabilitado_ = false;
    bool gradesDispensadas_ = false;
    bool rotulosDispensados_ = false;
};
