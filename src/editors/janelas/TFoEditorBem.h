#pragma once
// What the movable-goods and the share-participation editors share: the
// window over one loaded item (its state, the pages with their tabs and
// "F&ichas" menu, the header with the item number and description and
// "&Sair"), the result labels kept in step with the state, the buyer, date,
// value and instalment fields with their handlers, the instalment page
// with its month grid, the check made when the identification page is
// left (the editor adds its own required fields), the writing when the
// window loses the focus, and the closing with its questions. Each editor
// builds its pages and adds its own rules.
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

#include "editors/janelas/TDBEdit.h"
#include "shell/Mensagens.h"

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

    // The field events both editors install: buyer, description, dates
    // (`datas` holds DT_ALIEN and VR_ALIEN), instalment answer, money.
    void LigaEventosComuns(TTabela& datas, const QString& campoDescricao, const QStringList& camposValor);

    // What the editor adds once the item is loaded (grids, lists).
    virtual void VinculaEntradas() { }
    // The editor's required fields of the identification page, each with
    // Exige; its own checks may refuse by aborting.
    virtual void ConfereIdentificacao() = 0;
    // Message `codigo` when the field is empty: the user stays on the page.
    void Exige(TTabela& tabela, const QString& campo, CodigoMensagem codigo);
    // Rows appended to the editor's grids and never typed in are dropped
    // before the tables are posted.
    virtual void DescartaLinhasVazias() { }
    // A page was shown: caption, focus and what the page computes.
    virtual void PaginaMostrada(int pagina) = 0;

    // Closing: the fields that keep the page flags (pages 0, 1, ...), the
    // fields an item needs to be kept, the deletion question asked when one
    // is missing, the question asked when the alienation value is missing,
    // the cost check of the kind and the clearing of an earlier year's
    // sale; the taxes emptied for a taxable instalment sale.
    virtual QStringList CamposFichas() const = 0;
    virtual bool ItemCompleto() = 0;
    virtual QString PerguntaExclusao() const = 0;
    virtual QString PerguntaValorAlienacao() const = 0;
    virtual bool ConfereCusto() { return true; }
    virtual void LimpaDadosNaoUsados() = 0;
    virtual QStringList ImpostosDoPrazo() const = 0;

    // The table that holds DT_ALIEN and VR_ALIEN.
    TTabela& TabelaDatas() const { return *datas_; }
    int AnoAlienacao() const;
    // Asks the deletion question; "Sim" leaves the item's deletion to the
    // asset list (and the window closes), "Não" keeps the window open.
    bool ConfirmaExclusao(const QString& pergunta);
    // The information box of an exempt gain on the cash page.
    void InformaIsencao();
    // Focus on the input of the field, once the program is idle.
    void FocaCampo(const QString& campo);
    // The window's caption and the input that takes the focus on a page.
    void PreparaPagina(const QString& titulo, QWidget* foco);

    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    struct EditVinculado {
        TDBEdit* edit = nullptr;
        QString tabela;
    };

    void validaSaida(int pagina);
    void gravaTabelas();
    void ValidaIdentificacao();
    // FormClose: false while the window must stay open.
    bool Fecha();
    void ConfereRegistrosPrazo();
    void GravaAoDesativar();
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
    TTabela* datas_ = nullptr;
    int codigoExclusao_ = 0;
    bool fechando_ = false;
    bool fechado_ = false;
};

// Loads the item ("NV" or "01".."99") of the taxpayer into `editor` and
// shows it; true when it opened. A failure frees the window and goes on to
// the caller.
bool AbreEditorItem(TFoEditorBem* editor, const QString& nrItem, const QString& cpf);
