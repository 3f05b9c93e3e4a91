#pragma once
// A data grid over a table object: one row per row of the table, one column
// per field shown, the table's current row being the grid's current row.
// Cells are typed in place and written through the field's entry handler;
// the row is posted when the user leaves it (the table does that when it
// moves). Read-only, it serves the lists of the editors' pages.
//
// Keys: Tab and Shift+Tab move along the row and on to the next or
// previous row; Down past the last row appends one; Up from a row just
// appended and not typed in drops it; Ctrl+Delete deletes the row after a
// confirmation; Enter moves on like Tab when asked to (EnterComoTab).
// Cells are drawn by DesenhaCelula.
#include "editors/janelas/EntradaVinculada.h"
#include "editors/janelas/ModeloTabela.h"
#include "editors/janelas/RecebeValor.h"

#include <QTableView>

#include <functional>

class CabecalhoGrade;
class QLineEdit;
class TTabela;
enum class TipoCelula;

class TDBGrade : public QTableView, public EntradaVinculada, public RecebeValor {
    Q_OBJECT
public:
    explicit TDBGrade(QWidget* pai = nullptr);

    void Vincula(TTabela* tabela, const QList<ColunaGrade>& colunas);
    ModeloTabela& Modelo() const { return *modelo_; }
    TTabela* Tabela() const { return modelo_->Tabela(); }
    CabecalhoGrade& Cabecalho() const { return *cabecalho_; }

    void DefineSomenteLeitura(bool somenteLeitura);
    bool SomenteLeitura() const { return somenteLeitura_; }
    void DefineEnterComoTab(bool enterComoTab) { enterComoTab_ = enterComoTab; }
    bool EnterComoTab() const { return enterComoTab_; }

    // The grid is bound to an open table.
    bool Ativa() const;
    int LinhaAtual() const { return modelo_->LinhaAtual(); }
    int ColunaAtual() const { return colunaAtual_; }
    int Colunas() const { return modelo_->columnCount(); }
    // Makes `coluna` the current column (no checks).
    void SelecionaColuna(int coluna);
    // The row appended or inserted last has been typed in.
    bool LinhaModificada() const { return linhaModificada_; }

    // Moves of the table made for the grid. Each goes through the table's
    // posting of the row left; false when that was refused (the row stays).
    // A row that a handler dropped on the way does not stop the move.
    bool VaiParaLinha(int linha);
    bool ProximaLinha(bool podeAcrescentar);
    bool LinhaAnterior();
    bool PrimeiraLinha();
    bool UltimaLinha();
    bool AcrescentaLinha();
    bool CancelaLinha();
    // Asks "Excluir registro?" and deletes the current row.
    bool ExcluiLinha();

    // Opens the cell editor on the current cell.
    bool EditaCelula();
    // Writes `texto` into the current cell as if typed; false when refused.
    bool EscreveCelula(const QString& texto);
    // Whether the cell can be typed in (the grid, the column and the field allow it).
    virtual bool CelulaEditavel(int linha, int coluna) const;

    // The base grid's handling of a navigation key.
    void ProcessaTecla(int tecla, Qt::KeyboardModifiers modificadores);
    // A navigation key (Tab, Enter, arrows, Home, End, Ctrl+Delete...);
    // by default the base handling.
    virtual void TeclaNavegacao(int tecla, Qt::KeyboardModifiers modificadores);

    bool EntradaPendente() const override;
    bool ConfirmaEntrada() override;
    bool AceitaValor(const QPoint& ponto) const override;
    bool SoltaValor(const QPoint& ponto, const QString& texto) override;

    // How a cell is drawn.
    virtual TipoCelula TipoDaCelula(int linha, int coluna) const;

Q_SIGNALS:
    // The table's current row changed by `distancia` rows.
    void rolou(int distancia);

protected:
    // A click on another cell than the current one; by default it becomes current.
    virtual void CliqueCelula(int linha, int coluna);

    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    bool edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) override;

protected Q_SLOTS:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;

private:
    bool move(const std::function<void()>& passo);
    void linhaMudou();
    void sincronizaSelecao();
    QLineEdit* editorAberto() const;

    ModeloTabela* modelo_;
    CabecalhoGrade* cabecalho_;
    int colunaAtual_ = 0;
    int linhaAnterior_ = -1;
    bool somenteLeitura_ = false;
    bool enterComoTab_ = false;
    bool linhaModificada_ = false;
    bool recusado_ = false;
    bool gravando_ = false;
    bool sincronizando_ = false;
    QString textoOriginal_;
};
