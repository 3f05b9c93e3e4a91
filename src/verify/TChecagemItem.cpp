/*
 * Runs the checks of one statement item and records each issue in the run's list, continuing the
 * section's count. Executa stores the incoming count and calls the fixed sequence of common checks
 * with the kind's virtual checks between them. It then returns the count that Erro and Mensagem
 * keep updating through AdicionaPendencia. Field readers trim text, so blank entries count as
 * empty. The free helpers at the top are shared with the kind classes.
 */
#include "verify/TChecagemItem.h"

#include "shell/Utilitarios.h"
#include "store/Tabela.h"
#include "verify/ClassificaAdquirente.h"
#include "verify/LinhasPendencia.h"
#include "verify/TPendencias.h"
#include "verify/TTabelasVerificacao.h"

#include <algorithm>

QString MesDaData(const QDate& data) { return data.isValid() ? ZerosAEsquerda(data.month(), 2) : QString(); }

// Validity is tested before the year, so an unstated date never counts as 2010.
bool AlienacaoDe2010(const QDate& data) { return data.isValid() && data.year() == 2010; }

bool RespostaSimNao(const QString& valor) { return valor == u"S" || valor == u"N"; }

bool SemPalavras(const QString& texto) { return ContaPalavras(texto) == 0; }

// Campo reads item_, which is declared, and so initialised, before nrItem_. Moving nrItem_ above
// item_ would read an unbound reference.
TChecagemItem::TChecagemItem(TPendencias& pendencias, TTabelasVerificacao& tabelas, TTabela& item,
                             const QString& titulo)
    : tabelas_(tabelas), item_(item), pendencias_(pendencias), titulo_(titulo),
      nrItem_(Campo(QStringLiteral("NR_ITEM")))
{ }

int TChecagemItem::Executa(int contagem)
{
    // Stored first so the helpers continue the section's count instead of starting from zero for
    // each item.
    contagem_ = contagem;
    VerificaAdquirente();
    VerificaLetras();
    VerificaRespostaPrazo();
    // The kind's checks sit between the instalment answer and the receipts, which is the order
    // their lines appear in the list.
    VerificaImovel();
    VerificaDescricao();
    VerificaApuracao();
    VerificaPrestacoes();
    return contagem_;
}

void TChecagemItem::Erro(const QString& texto, const QString& complemento)
{
    // Free text goes through the same function as table messages: kCodigoTextoLivre is the code,
    // and the text goes where a message gives its type.
    contagem_ = AdicionaPendencia(kCodigoTextoLivre, texto, contagem_, complemento, pendencias_, titulo_);
}

void TChecagemItem::Mensagem(CodigoMensagem codigo, const QString& tipo, const QString& complemento)
{
    contagem_ = AdicionaPendencia(codigo, tipo, contagem_, complemento, pendencias_, titulo_);
}

QString TChecagemItem::Campo(const QString& nome) const { return item_.campo(nome).comoTexto().trimmed(); }

QDate TChecagemItem::CampoData(const QString& nome) const { return item_.campo(nome).comoData(); }

QString TChecagemItem::ComplementoI() const { return QStringLiteral("Item ") + nrItem_; }

QString TChecagemItem::ComplementoD() const { return QStringLiteral(" - Item ") + nrItem_; }

void TChecagemItem::VerificaAdquirente()
{
    const QString numero = Campo(QStringLiteral("NR_ADQUIR"));
    const QString complemento = FormataCpfCnpj(numero) + ComplementoD();
    // Each classification gives at most one error, and all carry the formatted number and the
    // item.
    switch (ClassificaAdquirente(numero, Campo(QStringLiteral("NM_ADQUIR")))) {
    case AdquirenteNumeroInvalido: Erro(QStringLiteral("E - CPF/CNPJ do adquirente inválido"), complemento); break;
    case AdquirenteNumeroENomeInvalidos:
        Erro(QStringLiteral("E - CPF/CNPJ inválido e nome do adquirente não informado"), complemento);
        break;
    case AdquirenteSemNome: Erro(QStringLiteral("E - Nome do adquirente não informado"), complemento); break;
    case AdquirenteCorreto: break;
    }
}

// The buyer's number, which the user types, is what can hold letters; the
// taxpayer's own CPF was checked when it was registered.
void TChecagemItem::VerificaLetras()
{
    const QString numero = Campo(QStringLiteral("NR_ADQUIR"));
    // Any letter anywhere, e.g. 123A5678901, raises this besides whatever ClassificaAdquirente
    // found. The complement has no item number.
    if (std::any_of(numero.cbegin(), numero.cend(), [](QChar c) { return c.isLetter(); }))
        Erro(QStringLiteral("E - CPF/CNPJ não deve conter letras"), FormataCpfCnpj(numero));
}

void TChecagemItem::VerificaRespostaPrazo()
{
    if (!RespostaSimNao(Campo(QStringLiteral("IN_PRAZO"))))
        Erro(QStringLiteral("E - Não foi respondido se alienação foi a prazo"), ComplementoI());
}

// A receipt whose month the calculations cannot place (not a number from 1
// to 12) is left out of every figure, so it is reported for any kind.
void TChecagemItem::VerificaPrestacoes()
{
    TTabela& receitas = tabelas_.alien();
    // Narrowed before either branch, so the emptiness test below concerns only this item's
    // receipts.
    tabelas_.FiltraItem(receitas, nrItem_);
    const bool aPrazo = Campo(QStringLiteral("IN_PRAZO")) == u"S";
    // Any answer other than S, including a blank already reported, requires the receipts table to
    // be empty.
    if (!aPrazo) {
        if (!receitas.vazia())
            Erro(QStringLiteral("E - Quadro Alienação a Prazo e Cálculo do Imposto inconsistente com "
                                "informação da pergunta: \"A alienação foi a prazo?\""),
                 ComplementoI());
        return;
    }
    for (receitas.primeiro(); !receitas.fim(); receitas.proximo()) {
        bool numero = false;
        // A month such as "13", "0" or "ab" ends the loop with one error, so an item reports this
        // at most once. The complement shows the alienation date's month, e.g. ", mês 03", not the
        // bad receipt's month.
        const int mes = receitas.campo(QStringLiteral("NR_MES")).comoTexto().trimmed().toInt(&numero);
        if (!numero || mes < 1 || mes > 12) {
            Erro(QStringLiteral("E - dados de Alienação a Prazo inconsistentes : meses inexistentes"),
                 ComplementoI() + QStringLiteral(", mês ") + MesDaData(DataAlienacao()));
            return;
        }
    }
}
