#pragma once
// One run of the verification of pending issues: the taxpayer, the list
// of lines that the window, the printed report and the command line show,
// the totals, and whether the user stopped the run.
//
// A line's first character is its kind (kTipo*), the rest its text.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

inline constexpr char16_t kTipoTitulo = u'=';  // section title, before its first issue
inline constexpr char16_t kTipoErro = u'E';
inline constexpr char16_t kTipoAviso = u'A';
inline constexpr char16_t kTipoOk = u'O';  // section without issues

// Outcome of a run.
enum CodigoVerificacao : int {
    VerificacaoLimpa = 0,
    VerificacaoComAvisos = 1,
    VerificacaoComErros = 2,
    VerificacaoInterrompida = 3,
    ContribuinteInexistente = 4,
};

class TPendencias : public QObject {
    Q_OBJECT
public:
    explicit TPendencias(QString cpf, QObject* pai = nullptr);

    const QString& Cpf() const { return cpf_; }
    const QStringList& Linhas() const { return linhas_; }
    int TotalErros() const { return erros_; }
    int TotalAvisos() const { return avisos_; }

    // List, totals and both stops cleared; the taxpayer counts as existing.
    void Limpa();
    // Appends the line and counts it by its kind.
    void Acrescenta(const QString& linha);
    // Tells whoever shows the totals to show them again.
    void AtualizaTotais();

    // Lets pending window messages run (so a Cancel click is seen); false
    // once the run was stopped, by the user or by a failure.
    bool Continua();
    // How pending messages run; by default QCoreApplication::processEvents,
    // at the first check and then at most every few hundredths of a second.
    std::function<void()> deixaRodar;

    // The user's stop, noticed at the next Continua().
    void Interrompe() { interrompida_ = true; }
    bool Interrompida() const { return interrompida_; }
    // A failure already reported to the user ended the run.
    void MarcaFalha() { falhou_ = true; }
    bool Falhou() const { return falhou_; }

    void MarcaContribuinteInexistente() { existe_ = false; }
    bool ContribuinteExiste() const { return existe_; }

    // 3 when stopped, 4 without the taxpayer, else by the totals.
    CodigoVerificacao Codigo() const;

signals:
    void linhaAcrescentada(const QString& linha);
    void totaisMudaram(int erros, int avisos);

private:
    QString cpf_;
    QStringList linhas_;
    int erros_ = 0;
    int avisos_ = 0;
    bool interrompida_ = false;
    bool falhou_ = false;
    bool existe_ = true;
};
