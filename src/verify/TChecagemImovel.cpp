/*
 * Adds the checks only real estate has to those of movable goods. They cover the works question,
 * the address fields of the item row against the state table, the small-value answer, and the
 * GC_REDUC cost breakdown of an old purchase made in parts. VerificaImovel runs from Executa
 * before the description. VerificaRespostaBaixo and VerificaDesdobramento run from inside
 * TChecagemBem::VerificaApuracao, only when a computation row exists. Isento asks the engine's
 * exemption rules, so an exempt property needs no breakdown.
 */
#include "verify/TChecagemImovel.h"

#include "engine/DatasCalculo.h"
#include "engine/Isencoes.h"
#include "shell/Utilitarios.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"
#include "store/ValidacaoUf.h"
#include "verify/TTabelasVerificacao.h"

#include <cmath>

void TChecagemImovel::VerificaImovel()
{
    // Asked only when the item has a computation row whose alienation date is 1 January 2010 or
    // later, e.g. 30 June 2010.
    if (TemApuracao() && DataAlienacao() >= QDate(2010, 1, 1) && !RespostaSimNao(Campo(QStringLiteral("IN_REFORMA"))))
        Erro(QStringLiteral("E - Pergunta \"Houve no imóvel alienado edificação, ampliação ou reforma...?\" "
                            "não foi respondida."),
             ComplementoI());
    VerificaEndereco();
}

void TChecagemImovel::VerificaEndereco()
{
    const QString logradouro = Campo(QStringLiteral("NM_LOGRA"));
    // Only a fully blank address, with neither street nor complement, stops here with one error. A
    // complement without a street goes on and gets the invalid-address message below.
    if (SemPalavras(logradouro) && SemPalavras(Campo(QStringLiteral("NM_COMPLEM")))) {
        Erro(QStringLiteral("E - Endereço não informado"), ComplementoI());
        return;
    }
    const QString uf = Campo(QStringLiteral("SG_UF"));
    // EX marks a property abroad. It skips the number, CEP and municipality checks and must leave
    // the CEP empty.
    const bool exterior = uf == u"EX";
    const QString cep = Campo(QStringLiteral("NR_CEP"));
    if (SemPalavras(logradouro))
        Mensagem(MsgEnderecoInvalido, QStringLiteral("ERRO"), ComplementoI());
    // A missing house number is the one warning among these checks, and it is not raised for DF or
    // abroad.
    if (SemPalavras(Campo(QStringLiteral("NR_NUMERO"))) && uf != u"DF" && !exterior)
        Mensagem(MsgFaltaNumeroEndereco, QStringLiteral("AVISO"), ComplementoI());
    if (!ValidaCepTexto(cep) && !exterior)
        Mensagem(MsgCepInvalido, QStringLiteral("ERRO"), ComplementoI());
    if (!cep.isEmpty() && exterior)
        Erro(QStringLiteral("E - Para declarantes no Exterior o campo CEP não deve ser preenchido"), ComplementoI());
    if (SemPalavras(Campo(QStringLiteral("NM_MUNICIP"))) && !exterior)
        Mensagem(MsgFaltaMunicipio, QStringLiteral("ERRO"), ComplementoI());
    // Not skipped abroad. The state code is placed before the item so the message names the value
    // found.
    if (!ValidaUfTabela(uf, tabelas_.uf()))
        Mensagem(MsgUfInvalida, QStringLiteral("ERRO"), uf + QStringLiteral(" - ") + ComplementoI());
}

void TChecagemImovel::VerificaRespostaBaixo()
{
    if (AlienacaoDe2010(DataAlienacao()) && !RespostaSimNao(Campo(QStringLiteral("IN_BAIXO"))))
        Erro(QStringLiteral("E - Pergunta com resposta inválida"), ComplementoI());
}

bool TChecagemImovel::Isento() const
{
    TTabela& apura = tabelas_.apura();
    // The cost goes through TruncaDuasCasas, as in the breakdown comparison below, while the
    // alienation value is used as read.
    const double custo = TruncaDuasCasas(apura.campo(QStringLiteral("VR_PAGO")).comoNumero());
    const double valor = apura.campo(QStringLiteral("VR_ALIEN")).comoNumero();
    const bool permuta = Campo(QStringLiteral("TX_OPER")).toUpper().contains(QStringLiteral("PERMUTA"));
    // For an exchange (TX_OPER containing PERMUTA in any letter case), the cost is passed to both
    // exemption rules as the addition. Otherwise the addition is zero.
    const double adicao = permuta ? custo : 0;
    return EhPequenoValorImovel(Campo(QStringLiteral("IN_BAIXO")), DataApuracao(QStringLiteral("DT_ALIEN")), adicao,
                                valor) ||
        EhUnicoImovel(Campo(QStringLiteral("IN_OUTRIMO")), Campo(QStringLiteral("IN_OUTRALI")), adicao, valor);
}

// Who bought before 1989 and built or bought in parts states the cost
// year by year; the calculations reduce the gain by each year's share.
void TChecagemImovel::VerificaDesdobramento()
{
    if (!AlienacaoDe2010(DataAlienacao()))
        return;
    TTabela& reduc = tabelas_.reduc();
    tabelas_.FiltraItem(reduc, NrItem());
    // Old means acquired on or before 31 December 1988. In parts means S in IN_P1 or in IN_P2.
    const bool antigo = DataOuVazia(DataApuracao(QStringLiteral("DT_AQUIS"))) <= QDate(1988, 12, 31);
    const bool emPartes = Campo(QStringLiteral("IN_P1")) == u"S" || Campo(QStringLiteral("IN_P2")) == u"S";
    // Outside that case the breakdown must be empty, so any GC_REDUC row left for the item is an
    // error.
    if (!(antigo && emPartes)) {
        if (!reduc.vazia())
            Erro(QStringLiteral("E - Existem informações no Quadro Desdobramento do Custo de Aquisição"),
                 ComplementoI());
        return;
    }
    // An exempt property is not asked for the breakdown, whether it is filled or not.
    if (Isento())
        return;
    if (reduc.vazia()) {
        Erro(QStringLiteral("E - Desdobramento do Custo de Aquisição não preenchido"), ComplementoI());
        return;
    }
    const double custo = TruncaDuasCasas(tabelas_.apura().campo(QStringLiteral("VR_PAGO")).comoNumero());
    // A difference of up to one unit is tolerated: cost 1000.00 against parcels summing 999.50
    // passes, while 998.90 fails.
    if (std::fabs(custo - SomaCampo(reduc, QStringLiteral("VR_PARCELA"))) > 1)
        Erro(QStringLiteral("E - Custo de Aquisição difere do Custo Desdobrado"), ComplementoI());
}
