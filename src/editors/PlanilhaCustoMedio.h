#pragma once
// The average-cost spreadsheet of one kind of share or quota of a
// participation item, without its window: the GC_PLANI rows of the CPF,
// item and kind, in the order they were entered; the rules of their fields
// (history, date of the movement, quantities, costs); which cells of the
// current row take input; the running quantity, accumulated value, exit
// cost and weighted average unit cost worked out again after every row
// written or deleted; and "Transportar", which gives the unit cost of the
// last alienation of 2010 back to the participation.
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

class TTabela;

// A row as it is printed: empty values stay empty.
struct LinhaPlanilha {
    QString historico;  // "1", "2", "3" or empty
    QDate data;
    std::optional<double> entradaQuantidade;
    std::optional<double> entradaCusto;
    std::optional<double> saidaQuantidade;
    std::optional<double> saidaCusto;
    std::optional<double> saldoQuantidade;
    std::optional<double> saldoValor;
    std::optional<double> saldoCustoMedio;
};

class PlanilhaCustoMedio : public QObject {
    Q_OBJECT
public:
    // The columns of the spreadsheet, in the order they are shown.
    enum Coluna {
        ColHistorico,
        ColData,
        ColEntradaQuantidade,
        ColEntradaCusto,
        ColSaidaQuantidade,
        ColSaidaCusto,
        ColSaldoQuantidade,
        ColSaldoValor,
        ColSaldoCustoMedio,
        kColunas
    };
    // The field of each column.
    static QString CampoDaColuna(int coluna);

    // How "Transportar" ends: the window stays open, closes giving the cost
    // of the current row (the last alienation), or closes giving nothing.
    enum class Desfecho { Permanece, Transporta, Cancela };

    PlanilhaCustoMedio(const QString& cpf, const QString& nrItem, int especie, const QString& sociedade,
                       QObject* dono = nullptr);
    ~PlanilhaCustoMedio() override;

    // The window the messages concern (or null).
    void DefineJanela(QObject* janela) { janela_ = janela; }

    // Opens the rows of the CPF, item and kind in the data directory and
    // works the balances out once; a table that cannot be opened is told
    // to the user and aborts.
    void Abre();
    // Writes the row being typed (one offered and left untyped goes),
    // then closes the table.
    void Fecha();

    TTabela& Tabela() const { return *planilha_; }
    QString Cpf() const { return cpf_; }
    QString NrItem() const { return nrItem_; }
    int Especie() const { return especie_; }

    // The company name, " - " and the kind in the plural.
    QString Titulo() const;
    static QString NomeEspeciePlural(int especie);

    // The history codes with their names, as the reference table gives
    // them (read when the spreadsheet opens).
    const QList<std::pair<QString, QString>>& Historicos() const { return historicos_; }
    QString NomeHistorico(const QString& codigo) const;
    // "1 - Saldo; 2 - Aquisição/Bonificação; 3 - Alienação".
    QString ListaHistoricos() const;

    // Whether the column takes input on the current row: the history and
    // the date always; with both filled, the entry columns of a balance or
    // an acquisition, the quantity sold of an alienation.
    bool CelulaHabilitada(int coluna) const;

    // Works out, from the first row on, the exit cost of every alienation
    // and the quantity, value and average unit cost held after every row;
    // the current row stays current. Does nothing while it runs already.
    void Recalcula();

    // "Transportar": refuses (with its questions) more than one opening
    // balance, no alienation in 2010 and a negative balance at the last
    // alienation. On Transporta the last alienation is the current row.
    Desfecho Transportar();
    // The average unit cost of the current row cut to four decimals.
    double CustoTransportado() const;

    // Every row, in order, for printing; the current row stays current.
    QList<LinhaPlanilha> Linhas();

private:
    // Writes the row being typed; a row offered and left untyped goes.
    void gravaPendente();
    void ligaCampos();
    void leHistoricos();
    QString historico() const;
    QDate data() const;
    // A question with "Sim" and "Cancelar": Cancela for "Cancelar".
    Desfecho pergunta(const QString& texto) const;

    QString cpf_;
    QString nrItem_;
    int especie_;
    QString sociedade_;
    TTabela* planilha_;
    TTabela* tabplani_;
    QObject* janela_ = nullptr;
    QList<std::pair<QString, QString>> historicos_;
    bool recalculando_ = false;
};
