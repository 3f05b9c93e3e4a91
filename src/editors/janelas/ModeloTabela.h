#pragma once
// The rows of a table object as a Qt table model, for the data grids: one
// model column per visible grid column, each showing its field's display
// text. The table's current row is read live (it may be being edited or
// inserted); the other rows come from a copy taken while the table is
// browsing, made again after the table's own operation is over.
#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include "store/Tabela.h"
#include <functional>

struct ColunaGrade {
    QString campo;
    QString titulo;  // "~" breaks the title into lines
    Qt::Alignment alinhamento = Qt::AlignLeft;
    bool somenteLeitura = false;
    bool visivel = true;
};

class ModeloTabela : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloTabela(QObject* pai = nullptr);

    void DefineTabela(TTabela* tabela);
    TTabela* Tabela() const { return tabela_; }

    // Columns, in order; invisible ones are left out of the model.
    void DefineColunas(const QList<ColunaGrade>& colunas);
    void DefineVisivel(const QString& campo, bool visivel);
    void DefineTitulo(const QString& campo, const QString& titulo);
    const QList<ColunaGrade>& Colunas() const { return visiveis_; }
    // The model column of a field, -1 when it is not shown.
    int ColunaDoCampo(const QString& campo) const;

    // The row the table is on (it may be a row being inserted), -1 for none.
    int LinhaAtual() const;
    // The text of a cell as shown.
    QString Texto(int linha, int coluna) const;
    // Takes the copy of the rows again (only while the table is browsing).
    void Recarrega();

    // Bits worked out on each row while the table stands on it (which cells
    // of the row are enabled), kept with the copy of the rows.
    std::function<quint64()> marcasDaLinha;
    quint64 Marcas(int linha) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

Q_SIGNALS:
    // The table moved to another row, or its rows changed.
    void linhaAtualMudou();

private:
    void tabelaMudou();
    void agendaRecarga();
    void anunciaLinhas();
    int linhasDaTabela() const;
    int LinhaNaCopia(int linha) const;

    QPointer<TTabela> tabela_;
    QList<ColunaGrade> todas_;
    QList<ColunaGrade> visiveis_;
    QVector<QStringList> copia_;  // per row, the texts of the visible columns
    QVector<quint64> marcas_;
    int linhasAnunciadas_ = 0;
    bool recargaAgendada_ = false;
    bool recarregando_ = false;
};
