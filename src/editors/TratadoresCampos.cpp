/*
 * Field handlers read the field, and for dates and years other fields of its table. When a rule is
 * broken, a handler either refuses through Recusa, showing a message and aborting so the value and
 * focus stay for correction, or shows an error and moves the focus on through Foca while the value
 * stands. Local helpers turn dates into sortable text and typed text into integers.
 * DefineValorPositivo and LimpaImpostos write fields rather than only checking them.
 */
#include "editors/TratadoresCampos.h"

#include "engine/DatasCalculo.h"
#include "engine/LeituraCampos.h"
#include "shell/Datas.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/NumeroDecimal.h"
#include "shell/ServicoMensagens.h"
#include "shell/ValidacaoDocumentos.h"
#include "shell/Valores.h"
#include "store/Campo.h"
#include "store/Tabela.h"
#include "store/ValidacaoUf.h"

namespace {

const QString kDataNaoPreenchida = QStringLiteral("Data não preenchida.");

[[noreturn]] void Recusa(QObject* form, CodigoMensagem codigo, const QString& complemento = {})
{
    // The message comes first, then Aborta. Being [[noreturn]], a call lets callers treat the code
    // after it as the accepted case.
    MostraMensagem(form, codigo, complemento);
    Aborta();
}

void Foca(const AcaoFoco& focaProximo)
{
    // An empty AcaoFoco is skipped, so callers may pass none.
    if (focaProximo)
        focaProximo();
}

// yyyymmdd of a date; an empty one is the earliest date the tables hold.
QString TextoOrdenavel(const QDate& data) { return DataOuVazia(data).toString(QStringLiteral("yyyyMMdd")); }

// Digits only, and a number: what a typed year or month must be.
std::optional<int> Inteiro(const QString& texto)
{
    const QString t = texto.trimmed();
    // Example: " 07 " gives 7, while "7a" or "" give nothing. The nine-digit cap keeps toInt below
    // the int limit.
    if (t.isEmpty() || !SoDigitos(t) || t.size() > 9)
        return std::nullopt;
    return t.toInt();
}

}  // namespace

QString DigitosDoCampo(const TCampo& campo)
{
    QString digitos;
    for (const QChar c : campo.textoExibicao())
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos;
}

void ValidaNomeAdquirente(TCampo& campo, QObject* form)
{
    if (campo.comoTexto().trimmed().isEmpty())
        Recusa(form, MsgFaltaNomeAdquirente);
}

void ValidaDocumentoAdquirente(TCampo& campo, const QString& cpfContribuinte, QObject* form)
{
    const QString digitos = DigitosDoCampo(campo);
    // The own-CPF test runs before the validity test, so the taxpayer's own valid CPF still gets
    // its own message.
    if (!cpfContribuinte.isEmpty() && digitos == cpfContribuinte)
        Recusa(form, MsgCpfIgualAlienante);
    // A number passes when it is either a valid CNPJ or a valid CPF.
    if (!ValidaCnpj(digitos) && !ValidaCpf(digitos))
        Recusa(form, MsgCpfCnpjInvalido, QStringLiteral(": ") + campo.textoExibicao());
}

void ValidaCep(TCampo& campo, QObject* form)
{
    // Only a message is shown, with no abort, so an invalid code is kept.
    if (!ValidaCepTexto(campo.comoTexto()))
        MostraMensagem(form, MsgCepInvalido);
}

void ValidaUf(TCampo& campo, TTabela& tabelaUf, QObject* form)
{
    const QString uf = campo.comoTexto().trimmed();
    // Empty is accepted before the table is consulted.
    if (uf.isEmpty())
        return;
    if (!ValidaUfTabela(uf, tabelaUf))
        Recusa(form, MsgUfInvalida);
}

void ValidaCnpjCpfFonte(TCampo& campo, const AcaoFoco& focaProximo)
{
    if (ValidaCnpj(campo.comoTexto()))
        return;
    // An error box and a focus move, with no abort: the value stands.
    MostraErro(QStringLiteral("Número de Inscrição no CPF/CNPJ inválido"));
    Foca(focaProximo);
}

void ValidaDataOperacao(TCampo& campo, const QString& tipo, QObject* form, const AcaoFoco& focaProximo)
{
    TTabela& tabela = campo.tabela();
    const QDate alienacao = LeData(tabela, QStringLiteral("DT_ALIEN"));
    // Kind "3" has no acquisition date. Its sortable text "00000000" makes any alienation date
    // compare as later.
    const QDate aquisicao = tipo == QLatin1String("3") ? QDate() : LeData(tabela, QStringLiteral("DT_AQUIS"));
    const QString textoAlienacao = TextoOrdenavel(alienacao);
    const QString textoAquisicao = tipo == QLatin1String("3") ? QStringLiteral("00000000") : TextoOrdenavel(aquisicao);
    // Empty dates read as the earliest date the tables hold, so they pass the after-2010 test.
    const int anoAlienacao = DataOuVazia(alienacao).year();
    const int anoAquisicao = DataOuVazia(aquisicao).year();

    if (anoAlienacao > 2010 || anoAquisicao > 2010) {
        MostraErro(QStringLiteral("Data inválida."));
        Aborta();
    }
    // yyyyMMdd strings sort like dates, so "20100105" < "20100301". An empty alienation date is
    // never refused here.
    if (textoAlienacao < textoAquisicao && alienacao.isValid())
        Recusa(form, MsgAlienacaoAnterior);
    for (int ano : {anoAlienacao, anoAquisicao})
        if (ano >= 100 && ano <= 999) {
            MostraErro(QStringLiteral("Data inválida. Este campo deverá ser preenchido com dd/mm/aaaa. "
                                      "Exemplo: 18/09/1964."));
            Aborta();
        }

    const QDate data = campo.comoData();
    if (!data.isValid())
        return;
    QString pergunta;
    // The tests above use the stored table dates; the confirmation uses the date typed in this
    // field and asks only about this field.
    if (campo.nome() == QLatin1String("DT_AQUIS") && data.year() < 1969)
        pergunta = QStringLiteral("A Data de Aquisição digitada foi ");
    else if (campo.nome() == QLatin1String("DT_ALIEN") && data.year() < 1989)
        pergunta = QStringLiteral("A Data de Alienação digitada foi ");
    if (pergunta.isEmpty())
        return;
    // "No" aborts. "Yes" keeps the date and moves the focus on.
    if (!PerguntaSimNao(pergunta + FormataData(data) + QStringLiteral(". Você confirma?")))
        Aborta();
    Foca(focaProximo);
}

void AlteraDataAquisicao(TCampo& campo, const AcaoFoco& focaProximo)
{
    // Only a date that has been emptied gets the warning, and the change stands.
    if (!campo.vazio())
        return;
    MostraErro(kDataNaoPreenchida);
    Foca(focaProximo);
}

int CompletaAno(int ano)
{
    // Examples: 5 gives 2005, 10 gives 2010, 64 gives 1964, 1995 stays 1995.
    if (ano <= 10)
        return 2000 + ano;
    if (ano < 1900)
        return 1900 + ano;
    return ano;
}

void ValidaAnoReducao(TCampo& campo, TTabela& apura, TTabela& imove, bool desdobramentoAnual, QObject* form)
{
    // An empty or non-numeric year would read as no year at all, which the
    // reduction takes for the oldest acquisition (a full reduction).
    const std::optional<int> digitado = Inteiro(campo.comoTexto());
    // This check must come first, since *digitado is read next.
    if (!digitado)
        Recusa(form, MsgAnoInvalido);
    const int ano = CompletaAno(*digitado);
    const QString anoAquisicao = ZerosAEsquerda(DataOuVazia(LeData(apura, QStringLiteral("DT_AQUIS"))).year(), 4);
    // Both years are padded to four digits, so string order matches numeric order. Example:
    // acquisition in 1998 and typed 97 give "1997" < "1998", which is refused.
    if (ZerosAEsquerda(ano, 4) < anoAquisicao || ano > 2010)
        Recusa(form, MsgAnoInvalido);
    if (desdobramentoAnual && LeTexto(imove, QStringLiteral("IN_REFORMA")) == QLatin1String("N") && ano > 1995)
        Recusa(form, MsgSemReformaDesde1996);
}

void ValidaMes(TCampo& campo, QObject* form)
{
    const std::optional<int> mes = Inteiro(campo.comoTexto());
    // Examples: "0", "13" and "" are refused; "07" is accepted.
    if (!mes || *mes <= 0 || *mes > 12)
        Recusa(form, MsgMesInvalido);
}

void ValidaPercentual(TCampo& campo, QObject* form)
{
    // Exactly 100 is accepted.
    if (campo.comoNumero() > 100)
        Recusa(form, MsgPercentualExcede100);
}

QString TituloIdentificacao(const QString& tipo)
{
    if (tipo == QLatin1String("1"))
        return QStringLiteral("Bens Imóveis - Identificação");
    if (tipo == QLatin1String("2"))
        return QStringLiteral("Bens Móveis - Identificação");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("Participações Societárias - Identificação");
    return {};
}

void DefineValorPositivo(TCampo& campo, const QString& texto, QObject* form)
{
    const auto numero = NumeroDecimal::deTexto(LimpaNumero(texto), u'.');
    // Text that does not parse as a number empties the field instead of being refused.
    if (!numero) {
        campo.limpa();
        return;
    }
    const double valor = numero->paraDouble();
    // A negative value is refused before anything is written, so the field keeps its previous
    // value.
    if (valor < 0)
        Recusa(form, MsgValorNegativo, QStringLiteral(": "));
    campo.defineNumero(valor);
}

void LimpaImpostos(TTabela& apura, bool comAplicacao)
{
    // The GC_APURA row is put in edit mode first; the emptied fields are not written to the table
    // here.
    apura.edita();
    apura.campo(QStringLiteral("VR_IMPOSTO")).limpa();
    apura.campo(QStringLiteral("VR_PAGO")).limpa();
    if (comAplicacao)
        apura.campo(QStringLiteral("VR_APLICA")).limpa();
}
