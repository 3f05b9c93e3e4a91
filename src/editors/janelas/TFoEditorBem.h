#pragma once
// What the three statement editors share: the window over one loaded item
// (its state, the pages with their tabs and "F&ichas" menu, the header with
// the item number and description and "&Sair"), the result labels kept in
// step with the state, the building blocks of the pages, the writing of
// what was typed when the window loses the focus, and the closing: every
// way the window closes ("Sair", the close box, the taxpayer or the
// program closing) writes the pending input and runs the item state's
// closing, whose answer keeps the window open, closes it, or leaves the
// item's deletion to the asset list. Each editor builds its pages and shows
// what its pages compute.
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

#include "editors/janelas/TDBEdit.h"

class CabecalhoEditor;
class EstadoItem;
class QFormLayout;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class TDBRadioGroup;
class TFoAbGanho;
class TGradeMeses;
class TNavegacaoFichas;
class TTabela;

class TFoEditorBem : public QWidget {
    Q_OBJECT
public:
    ~TFoEditorBem() override;

    // Loads the item ("NV" for a new one), binds every input and shows the
    // identification page. A failure leaves the item unloaded and goes on.
    void CarregaItem(const QString& cpf, const QString& item);

    EstadoItem& Estado() const { return *estado_; }
    TNavegacaoFichas& Navegacao() const { return *navegacao_; }
    QMenuBar& Menu() const { return *menu_; }
    TDBEdit* Edit(const QString& campo) const { return edits_.value(campo).edit; }
    QLabel* Rotulo(const QString& nome) const { return rotulos_.value(nome); }
    TDBRadioGroup* Prazo() const { return prazo_; }
    TGradeMeses* Meses() const { return meses_; }
    QPushButton* BtSair() const;
    // The item being edited ("01".."99").
    QString NrItem() const;

    // Places the window below the main window and shows it.
    void Mostra();
    // What was typed, written as when the window has lost the focus.
    void GravaAoDesativar();

protected:
    // `estado` becomes a child of the window; `lista` is the asset list it
    // gives back when it closes (it carries out the deletion the closing
    // may leave pending).
    TFoEditorBem(EstadoItem* estado, const QStringList& abas, const QStringList& entradasMenu, QWidget* lista);

    // Building blocks of the pages.
    TDBEdit* CriaEdit(const QString& tabela, const QString& campo, TDBEdit::Formato formato);
    // An input with its label as a row of `layout`.
    TDBEdit* LinhaEdit(QFormLayout* layout, const QString& rotulo, const QString& tabela, const QString& campo,
                       TDBEdit::Formato formato, int largura = 0);
    QLabel* CriaRotuloValor(const QString& nome);
    // The group "Adquirente": name and CPF/CNPJ of the buyer in `tabela`.
    QGroupBox* CriaGrupoAdquirente(const QString& tabela, QWidget* pai);
    void LinhaValor(QFormLayout* layout, const QString& rotulo, const QString& nome);
    TDBRadioGroup* CriaGrupoPrazo(const QString& pergunta, QWidget* pai);
    // The instalment page: the month grid and the two incomes below it.
    QWidget* CriaPaginaPrazo();
    // The cash page: gain, rate, tax due, [what `retencao` adds], tax paid
    // (VR_IMPOSTO of `tabela`) and the two incomes.
    QWidget* CriaPaginaCalculo(const QString& tabela, const std::function<void(QFormLayout*)>& retencao = {});
    void AdicionaPaginas(const QList<QWidget*>& paginas);
    // The layout of the window: menu, header, pages.
    void MontaJanela();

    // What the editor adds once the item is loaded (grids, lists).
    virtual void VinculaEntradas() { }
    // The required fields of the identification page, as the item state
    // lists them: the first one missing is told, gets the focus and the
    // user stays on the page (an abort).
    void ConfereIdentificacao();
    // A page was shown: caption, focus and what the page computes.
    virtual void PaginaMostrada(int pagina) = 0;
    // The check of the page being left; it refuses by aborting. By default
    // the identification page's (ValidaIdentificacao).
    virtual void ValidaSaida(int pagina);
    // The identification page's check: the editor's required fields, then
    // the exemption questions of a 2010 sale and the pages they leave, or
    // the question about an earlier year's sale; the rows are written.
    void ValidaIdentificacao();

    // The table that holds DT_ALIEN and VR_ALIEN.
    TTabela& TabelaDatas() const;
    int AnoAlienacao() const;
    // The information box of an exempt gain on the cash page.
    void InformaIsencao();
    // Focus on the input of the field, once the program is idle.
    void FocaCampo(const QString& campo);
    // The window's caption and the input that takes the focus on a page.
    void PreparaPagina(const QString& titulo, QWidget* foco);

    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

    // A label the state's figures and texts reach by its object name.
    QLabel* RegistraRotulo(QLabel* rotulo);

private:
    struct EditVinculado {
        TDBEdit* edit = nullptr;
        QString tabela;
    };

    void gravaTabelas();
    // The closing: false while the window must stay open.
    bool Fecha();
    void mostraRotulos();

    EstadoItem* estado_;
    QPointer<TFoAbGanho> lista_;
    QMenuBar* menu_;
    TNavegacaoFichas* navegacao_;
    QMap<QString, EditVinculado> edits_;
    QMap<QString, QLabel*> rotulos_;
    TDBRadioGroup* prazo_ = nullptr;
    TGradeMeses* meses_ = nullptr;
    std::unique_ptr<CabecalhoEditor> cabecalho_;
    bool fechando_ = false;
    bool fechado_ = false;
    bool desativacaoAgendada_ = false;
};

// Loads the item ("NV" or "01".."99") of the taxpayer into `editor` and
// shows it below the main window; true when it opened. A failure frees the
// window and goes on to the caller.
bool AbreEditorItem(TFoEditorBem* editor, const QString& nrItem, const QString& cpf);
