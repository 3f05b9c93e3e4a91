#pragma once
// The month grid of an instalment sale on screen: a view of the item's
// GradePrazo (titles, January to December, "Totais") that lets the user
// type only where the layout and the variant allow, checks each cell as
// the selection leaves it (ConfereCelula: negatives, percentages, the
// reinvested amount, the received value above the sale value), copies the
// percentage down the enabled months and keeps the totals.
//
// Keys: Enter moves on like Tab; Tab and Shift+Tab go to the next or
// previous column that is a tab stop; Tab from December's last typed cell
// goes on to the first enabled month; Ctrl+Delete asks "Excluir
// informação?" and empties the month's typed cells.
#include "editors/janelas/EntradaVinculada.h"
#include "editors/janelas/RecebeValor.h"

#include "editors/EstadoItem.h"
#include "editors/GradePrazo.h"
#include <QPointer>
#include <QTableView>

class CabecalhoGrade;
class QLineEdit;
class TControlaLinhas;
class TResultadosItem;
enum class TipoCelula;

class TGradeMeses : public QTableView, public EntradaVinculada, public RecebeValor {
    Q_OBJECT
public:
    explicit TGradeMeses(QWidget* pai = nullptr);

    // The grid of the item state (its row controller and result object are
    // looked up there at every step, as the state loads and unloads items).
    void Vincula(EstadoItem* estado, GradePrazo* grade);
    GradePrazo* Grade() const { return grade_; }
    CabecalhoGrade& Cabecalho() const { return *cabecalho_; }

    // Tries to move the selection to a cell of the grid (row 1..13): the
    // cell being left is checked first; false when the move was refused.
    bool Seleciona(int linha, int coluna);

    // Lines of each title and the title font, by the layout and the width
    // of the screen.
    void AjustaTitulos(int larguraTela);
    // Column widths and row heights that fill the grid; hidden columns get
    // no width.
    void AjustaMedidas();
    void DefineColunaOculta(int coluna, bool oculta);

    TipoCelula TipoDaCelula(int linha, int coluna) const;
    // Lines a title is laid out for.
    int LinhasTitulo(int coluna) const;

    bool EntradaPendente() const override;
    bool ConfirmaEntrada() override;
    bool AceitaValor(const QPoint& ponto) const override;
    bool SoltaValor(const QPoint& ponto, const QString& texto) override;

Q_SIGNALS:
    // A cell selection went through: the editors refresh their totals.
    void celulaConferida();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) override;
    // Typing starts editing; it never moves the selection to a matching cell.
    void keyboardSearch(const QString&) override { }

protected Q_SLOTS:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;

public:
    // Keys the grid takes (digits, separators...); the others are dropped.
    static bool CaractereAceito(QChar c);
    // A navigation key of the grid, from the grid or from its cell editor.
    void TeclaNavegacao(int tecla, Qt::KeyboardModifiers modificadores);

private:
    TControlaLinhas* linhas() const;
    TResultadosItem* resultado() const;
    int anoAlienacao() const;
    bool ativa() const;
    bool confere(int linha, int coluna);
    void sincroniza();
    void tab(bool avanca);
    bool ultimaDigitavel(int coluna) const;
    QLineEdit* editorAberto() const;
    void fechaEditor();
    void AjustaFonteTitulos();

    QPointer<EstadoItem> estado_;
    QPointer<GradePrazo> grade_;
    CabecalhoGrade* cabecalho_;
    QList<int> ocultas_;
    bool naoConferida_ = false;
    bool conferindo_ = false;
    int pontosTitulos_ = 0;
};
