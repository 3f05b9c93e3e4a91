#pragma once
// One list of the asset list window: the header row ("Item" and the list's
// title) and one row per item number, row n - 1 holding item n. Cells are
// drawn by the program (raised button-face cells, the selected item in the
// highlight colours, a blue title row); the rows and the columns scale
// with the grid, and the selection never rests on a row without an item.
#include <QTableWidget>

class TGradeItens : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kLinhasMinimas = 10;

    TGradeItens(const QString& titulo, QWidget* pai = nullptr);

    // Empties every row and makes room for item numbers up to 99.
    void Limpa();
    // Writes item `numero` (1 to 99) into its row.
    void DefineItem(int numero, const QString& item, const QString& descricao);
    // Keeps max(10, ultimo) rows, ultimo being the highest item number.
    void AjustaLinhas(int ultimo);

    // Column 0 of the row (the item number), empty for a row without item.
    QString ItemDaLinha(int linha) const;
    // The item number of the selected row, empty when none is selected.
    QString ItemSelecionado() const;
    // The last row that holds an item, -1 when none does.
    int UltimaLinhaPreenchida() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    // A row without item is never selected, whatever the mouse or keys did.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indice,
                                                         const QEvent* evento = nullptr) const override;

private:
    void linhaEscolhida(int linha);
    void ajustaMedidas();

    bool corrigindo_ = false;
};
