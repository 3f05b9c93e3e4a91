#pragma once
// The checks of one statement item, in the order the list shows them:
// buyer, letters in the buyer's number, the instalment question, the
// kind's own checks (address, description, gain computation), then the
// instalment receipts. Every issue is an error except the missing house
// number of a property. One object per item row.
#include "shell/Mensagens.h"

#include <QDate>
#include <QString>

class TPendencias;
class TTabela;
class TTabelasVerificacao;

class TChecagemItem {
public:
    // `item` stands on the item's row of the kind's table.
    TChecagemItem(TPendencias& pendencias, TTabelasVerificacao& tabelas, TTabela& item, const QString& titulo);
    virtual ~TChecagemItem() = default;
    TChecagemItem(const TChecagemItem&) = delete;
    TChecagemItem& operator=(const TChecagemItem&) = delete;

    // Runs every check; returns the section's count after them.
    int Executa(int contagem);

protected:
    virtual void VerificaImovel() { }  // address and the works question
    virtual void VerificaDescricao() = 0;
    virtual void VerificaApuracao() = 0;  // acquisition and alienation data
    virtual QDate DataAlienacao() = 0;    // invalid when not stated

    // An error with a literal text ("E - ...").
    void Erro(const QString& texto, const QString& complemento);
    // An issue with a message of the table; `tipo` "ERRO" or "AVISO".
    void Mensagem(CodigoMensagem codigo, const QString& tipo, const QString& complemento);

    QString Campo(const QString& nome) const;  // text of the item row, trimmed
    QDate CampoData(const QString& nome) const;
    const QString& NrItem() const { return nrItem_; }
    QString ComplementoI() const;  // "Item 01"
    QString ComplementoD() const;  // " - Item 01"

    TTabelasVerificacao& tabelas_;
    TTabela& item_;

private:
    void VerificaAdquirente();
    void VerificaLetras();
    void VerificaRespostaPrazo();
    void VerificaPrestacoes();

    TPendencias& pendencias_;
    QString titulo_;
    QString nrItem_;
    int contagem_ = 0;
};

// Two-digit month of a date; empty for an invalid one.
QString MesDaData(const QDate& data);
// A date within the calendar year 2010.
bool AlienacaoDe2010(const QDate& data);
// "S" or "N".
bool RespostaSimNao(const QString& valor);
// No blank-separated word in the text.
bool SemPalavras(const QString& texto);
