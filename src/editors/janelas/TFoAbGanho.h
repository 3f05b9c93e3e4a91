#pragma once
// The asset list window of the open taxpayer: one tab per kind of asset,
// each listing the items by number and description, with the buttons that
// create, open and delete a statement, close the taxpayer and call help.
// It holds the three item tables open exclusively while it lives, so no
// other program can change them meanwhile.
#include <QWidget>

class QTabWidget;
class QToolButton;
class TBens;
class TGradeItens;
class TTabela;

class TFoAbGanho : public QWidget {
    Q_OBJECT
public:
    // Kinds, in page order.
    enum Tipo { Imovel = 0, Movel = 1, Participacao = 2 };
    static constexpr int kTipos = 3;

    inline static const char* const kTextoEditorIndisponivel = "O editor deste tipo de bem ainda não está disponível.";

    TFoAbGanho(const QString& cpf, QWidget* dono = nullptr);
    ~TFoAbGanho() override;

    QString Cpf() const { return cpf_; }

    // Opens the three item tables exclusively. Another program holding one
    // gets the SHARE box, any other failure message 95; then aborts.
    void AbreTabelas();

    // Every list read again from its table; the open and delete buttons
    // follow whether the list has items.
    void PreencheListas();
    // Fills the grid from the table filtered to the taxpayer; returns the
    // number of the last item (0 for none).
    int CarregaLista(TTabela& tabela, TGradeItens& grade);

    // A deletion an editor asked for: 1000 + n real-estate item n, 2000 + n
    // movable item n, 3000 + n participation n; 0 none. Carried out, without
    // a question, the next time the window is shown.
    void DefineExclusaoPendente(int codigo) { exclusaoPendente_ = codigo; }
    int ExclusaoPendente() const { return exclusaoPendente_; }

    void SelecionaAba(int tipo);
    int AbaAtual() const;

    TGradeItens* Grade(Tipo tipo) const;
    TTabela* Tabela(Tipo tipo) const;
    // A button by its object name ("SbEliminarImov"...).
    QToolButton* Botao(const QString& nome) const;

    // Closes the statement editor open over the list as its "&Sair" does:
    // what was typed is written, its questions are asked and the deletion
    // it leaves pending is carried out. False when it stays open (the
    // user's answer kept it); then nothing else may close.
    bool FechaEditores();
    // The statement editor open over this list, if any.
    QWidget* EditorAberto() const;

    // Closes the window without asking to close the taxpayer (the session
    // is closing it, its editors closed already).
    void FechaSemFecharContribuinte();

signals:
    // The "Fechar" button: the taxpayer is to be closed.
    void fechamentoPedido();
    // The window is closing; `peloUsuario` unless FechaSemFecharContribuinte
    // closed it, in which case the taxpayer is closing already.
    void fechada(bool peloUsuario);

public slots:
    void NovoClick(int tipo);
    void AbrirClick(int tipo);
    void EliminarClick(int tipo);
    void FecharClick();
    void AjudaClick();
    // Follows its owner window: minimised with it, back with it.
    void AcompanhaEstado(Qt::WindowStates estado);

protected:
    // Opens the kind's editor for the item ("NV" for a new one); true when
    // it opened. A kind whose editor is not part of the program yet tells
    // the user so.
    virtual bool AbreEditor(int tipo, const QString& item);

    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    struct Pagina {
        QString natureza;
        TGradeItens* grade = nullptr;
        TTabela* tabela = nullptr;
        QToolButton* abrir = nullptr;
        QToolButton* eliminar = nullptr;
    };

    QWidget* criaPagina(int tipo);
    void recarrega(int tipo);
    void executaExclusaoPendente(int codigo);
    // The deletion left pending carried out, the lists read again.
    void aplicaExclusaoPendente();
    static TBens* colecao(int tipo);

    QString cpf_;
    QTabWidget* abas_;
    Pagina paginas_[kTipos];
    int exclusaoPendente_ = 0;
    bool fechandoPeloRegistro_ = false;
};
