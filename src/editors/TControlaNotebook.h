#pragma once
// The page controller of a statement editor: one enabled/disabled flag per
// page of the editor, and the clearing of the stored data of pages that are
// switched off. The editor's tab control and menu follow the flags; the
// printing and the stored page indicators read them.
#include <QObject>
#include <QString>
#include <array>
#include <initializer_list>

class GradePrazo;
class TControlaLinhas;
class TTabela;

// A set of page numbers 0..5; other numbers are ignored.
class ConjuntoFichas {
public:
    ConjuntoFichas(std::initializer_list<int> paginas);
    bool Contem(int pagina) const;

private:
    unsigned mascara_ = 0;
};

class TControlaNotebook : public QObject {
    Q_OBJECT
public:
    static constexpr int kPaginas = 6;
    // DesabilitaFichas options: switch the pages off, clear their data.
    static constexpr int kDesliga = 1;
    static constexpr int kLimpaDados = 2;

    // `dono` is the item state (or the editor) whose table objects and
    // month grids the data clearing finds by name; `linhas` the row
    // controller of the month grid whose enabled months are cleared.
    TControlaNotebook(QObject* dono, TControlaLinhas* linhas, const QString& item, const QString& cpf);

    virtual void HabilitaFichas(const ConjuntoFichas& paginas);
    virtual void DesabilitaFichas(const ConjuntoFichas& paginas, int opcoes);
    bool FichaHabilitada(int pagina) const;

    QObject* Dono() const { return dono_; }
    TControlaLinhas* Linhas() const { return linhas_; }
    QString ObtemCpf() const { return Cpf; }
    QString ObtemNrItem() const { return NrItem; }

Q_SIGNALS:
    // The tab control redraws.
    void fichasMudaram();

protected:
    // The data of the kind's pages in the set, cleared in the order of the
    // kind's pages.
    virtual void LimpaDadosFichas(const ConjuntoFichas& paginas) { }

    // The owner's table object or month grid of that name (any case); a
    // missing one is a programming error (ErroZelt).
    TTabela& TabelaDoDono(const QString& nomeObjeto) const;
    GradePrazo& GradeDoDono(const QString& nomeObjeto) const;
    // An instalment page switched off: the typed and computed months of the
    // grids emptied, their totals "0,00", the item's receipts deleted.
    void LimpaPrazo(std::initializer_list<const char*> grades, const QString& natureza);
    // A cash page switched off: its fields of the row emptied.
    void EsvaziaCampos(const QString& tabela, std::initializer_list<const char*> campos);

    QString Cpf;
    QString NrItem;

private:
    std::array<bool, kPaginas> fichas_{};
    QObject* dono_;
    TControlaLinhas* linhas_;
};
