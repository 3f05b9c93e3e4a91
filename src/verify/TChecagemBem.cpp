/*
 * Implements the checks shared by movable goods and real estate: the operation description and the
 * item's GC_APURA row, with empty hooks that real estate overrides. The constructor narrows
 * GC_APURA to the item before any check runs. Every reader below therefore sees either this item's
 * row or an empty table.
 */
#include "verify/TChecagemBem.h"

#include "shell/Datas.h"
#include "store/Tabela.h"
#include "verify/TTabelasVerificacao.h"

TChecagemBem::TChecagemBem(TPendencias& pendencias, TTabelasVerificacao& tabelas, TTabela& item, const QString& titulo)
    : TChecagemItem(pendencias, tabelas, item, titulo)
{
    // Done once here so that TemApuracao, CampoApuracao and DataApuracao, called from several
    // checks, all read the same item's rows.
    tabelas_.FiltraItem(tabelas_.apura(), NrItem());
}

// An empty filtered table means the item has no computation row. The readers then give empty text
// or an invalid date instead of reading a field.
bool TChecagemBem::TemApuracao() const { return !tabelas_.apura().vazia(); }

QString TChecagemBem::CampoApuracao(const QString& nome) const
{
    return TemApuracao() ? tabelas_.apura().campo(nome).comoTexto().trimmed() : QString();
}

QDate TChecagemBem::DataApuracao(const QString& nome) const
{
    return TemApuracao() ? tabelas_.apura().campo(nome).comoData() : QDate();
}

QDate TChecagemBem::DataAlienacao() { return DataApuracao(QStringLiteral("DT_ALIEN")); }

void TChecagemBem::VerificaDescricao()
{
    if (SemPalavras(Campo(QStringLiteral("TX_OPER"))))
        Erro(QStringLiteral("E - Descrição da operação não informada"), ComplementoI());
}

void TChecagemBem::VerificaApuracao()
{
    if (!TemApuracao()) {
        Erro(QStringLiteral("E - Não informados detalhes da aquisição/alienação"), ComplementoI());
        return;
    }
    VerificaRespostaBaixo();

    const QDate aquisicao = DataApuracao(QStringLiteral("DT_AQUIS"));
    const QDate alienacao = DataAlienacao();
    if (!aquisicao.isValid())
        Erro(QStringLiteral("E - Data de aquisição não informada"), ComplementoD());
    // A date after 2010, such as 5 March 2011, is reported like a missing one. The text carries
    // the date as FormataData renders it.
    if (!alienacao.isValid() || alienacao > QDate(2010, 12, 31))
        Erro(QStringLiteral("E - Data de alienação inválida"), FormataData(alienacao) + ComplementoD());
    // A missing date is reported above; comparing with it would only
    // repeat that report under another name.
    if (aquisicao.isValid() && alienacao.isValid() && aquisicao > alienacao)
        Mensagem(MsgAlienacaoAnterior, QStringLiteral("ERRO"), FormataData(alienacao) + ComplementoD());

    // Alienation value and cost are required only for an alienation dated in 2010. An earlier one
    // passes with both empty.
    if (AlienacaoDe2010(alienacao)) {
        if (tabelas_.apura().campo(QStringLiteral("VR_ALIEN")).vazio())
            Erro(QStringLiteral("E - Valor da Alienação não informado"), ComplementoD());
        if (tabelas_.apura().campo(QStringLiteral("VR_PAGO")).vazio())
            Erro(QStringLiteral("E - Custo de Aquisição não informado"), ComplementoD());
    }
    // Runs even when the dates are missing or invalid. The real estate override tests the year
    // itself before checking anything.
    VerificaDesdobramento();
}
