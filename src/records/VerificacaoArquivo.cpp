/*
 * Checks a saved file line by line before anything is restored from it. Each problem is thrown as
 * a Recusa whose text names the line and field, and VerificaArquivo turns it into `motivo`. The
 * header is read first and gives the CPF that every later line must repeat. The loop then walks
 * the lines by their two-digit codes, with one record object for each run of a type. For each line
 * it recomputes the control number, which also adds it to the file hash, and checks the line's
 * length, bytes, numeric fields and ranges. The trailer must be the last line, and its NR_HASH
 * must match the hash gathered from the earlier lines.
 */
#include "records/VerificacaoArquivo.h"

#include "records/CodigoWindows1252.h"
#include "records/EscopoHashArquivo.h"
#include "records/NumeroDoRegistro.h"
#include "records/TOldHash.h"
#include "records/TRegHeader.h"
#include "records/TiposRegistro.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "store/Esquema.h"
#include "store/ValorCampo.h"

#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString kCampoCpf = QStringLiteral("NR_CPF");
// Zero marks the header in Linha. A negative code marks a line whose code is unknown, so no record
// number is shown.
constexpr int kLinhaHeader = 0;  // the header has no type code

// Why the file is refused, for the user: the line, the field and what is wrong.
class Recusa {
public:
    explicit Recusa(QString texto) : texto(std::move(texto)) { }
    QString texto;
};

// "Linha 7 (registro 65)", "Linha 1 (cabeçalho)", "Linha 9".
QString Linha(int numero, int tipo)
{
    if (tipo == kLinhaHeader)
        return QStringLiteral("Linha %1 (cabeçalho)").arg(numero);
    if (tipo < 0)
        return QStringLiteral("Linha %1").arg(numero);
    // The code is padded to two digits, so 5 shows as "registro 05" and 65 as "registro 65".
    return QStringLiteral("Linha %1 (registro %2)").arg(numero).arg(tipo, 2, 10, QChar(u'0'));
}

[[noreturn]] void RecusaLinha(int numero, int tipo, const QString& texto)
{
    throw Recusa(Linha(numero, tipo) + QStringLiteral(": ") + texto);
}

// The characters as they can be shown: anything unprintable as "?".
QString Visivel(QString texto)
{
    // The argument is taken by value, so the text is changed in a copy. This keeps raw codes and
    // field bytes readable in a message.
    for (QChar& c : texto)
        if (!c.isPrint())
            c = u'?';
    return texto;
}

[[noreturn]] void RecusaCampo(int numero, int tipo, const QString& campo, const QString& texto)
{
    throw Recusa(Linha(numero, tipo) + QStringLiteral(", campo ") + campo + QStringLiteral(": ") + texto);
}

// Recomputes the control number (which also adds it to the file hash) and
// compares it with the one the line brought.
bool ControleConfere(TRegistroGeracao& r)
{
    // The old tail is kept before CalculaControle overwrites the last five bytes of the text.
    // Comparing ten bytes covers those five.
    const QByteArray lido = r.Texto().right(10);
    r.CalculaControle();
    return r.Texto().right(10) == lido;
}

bool TerminaComFimDeLinha(QIODevice& arquivo, const TRegistroGeracao& r)
{
    // After LeLinha the position sits just past the record's fixed width, so CR LF must follow
    // there. A longer or shorter line fails this test, and so does a failed seek.
    return arquivo.seek(r.Posicao()) && arquivo.read(2) == QByteArrayLiteral("\r\n");
}

// The largest value the table field that receives the record's field can
// hold, when the field's digits can say more: the integer columns. Nothing
// for the other columns and for fields that go to no table.
std::optional<qint64> MaiorValorGuardado(int tipo, const QString& campo)
{
    const DefinicaoTabela* tabela = Esquema::tabela(NomeTabelaDoTipo(tipo));
    const int i = tabela ? tabela->posicaoCampo(campo) : -1;
    const qint64 maior = i < 0 ? 0 : MaiorInteiroDoCampo(tabela->campos[i].tipo);
    // A non-positive limit, a missing table or a missing field all give nullopt, so no upper bound
    // is checked.
    return maior > 0 ? std::optional<qint64>(maior) : std::nullopt;
}

// MaiorValorGuardado of each field of a record type, by slot: found once
// per type in a file.
class MaioresValores {
public:
    const std::vector<std::optional<qint64>>& DoTipo(const TRegistroGeracao& r, int tipo)
    {
        // The limits are built from the first record of a type and reused for its later lines. The
        // slot order comes from the record class, so it is the same for every line of that type.
        auto it = porTipo_.find(tipo);
        if (it == porTipo_.end()) {
            std::vector<std::optional<qint64>> maiores;
            for (int i = 0; i < r.QuantidadeCampos(); ++i)
                maiores.push_back(MaiorValorGuardado(tipo, r.Campo(i).nome));
            it = porTipo_.insert(tipo, std::move(maiores));
        }
        return *it;
    }

private:
    QHash<int, std::vector<std::optional<qint64>>> porTipo_;
};

void ConfereCampos(const TRegistroGeracao& r, int numero, int tipo, const std::vector<std::optional<qint64>>& maiores)
{
    for (int i = 0; i < r.QuantidadeCampos(); ++i) {
        const CampoRegistro& c = r.Campo(i);
        if (!c.numerico)
            continue;
        const QByteArray bytes = r.Texto().mid(c.inicio, c.largura);
        // Digits that do not parse are shown decoded as Windows-1252, with unprintable characters
        // turned into "?".
        if (!ValorDosDigitos(bytes))
            RecusaCampo(numero, tipo, c.nome,
                        QStringLiteral("\"%1\" não é um número").arg(Visivel(DecodificaWindows1252(bytes))));
        // Only fields whose names start with DT_ are checked as dates. LeData throws on a bad one,
        // and that error becomes the refusal.
        if (c.nome.startsWith(u"DT_")) {
            try {
                r.LeData(c.nome);
            } catch (const ErroZelt&) {
                RecusaCampo(numero, tipo, c.nome, QStringLiteral("%1 não é uma data").arg(QString::fromLatin1(bytes)));
            }
        }
        const std::optional<qint64>& maior = maiores[size_t(i)];
        const double valor = r.NumeroDoCampo(c);
        // The value is rounded before the comparison. For example, with a limit of 32767 a field
        // holding 40000 is refused.
        if (maior && std::llround(valor) > *maior)
            RecusaCampo(numero, tipo, c.nome,
                        QStringLiteral("%1 passa de %2, o maior valor que o campo guarda")
                            .arg(QString::fromLatin1(bytes))
                            .arg(*maior));
    }
}

void ConfereIntervalo(const TRegistroGeracao& r, int numero, int tipo, const QString& campo, int minimo, int maximo)
{
    // A record type without this field skips the check.
    if (r.IndiceDoCampo(campo) == TRegistroGeracao::kSemCampo)
        return;
    const double v = r.LeNumero(campo);
    // A month of 13 is refused as "13 fora de 01 a 12".
    if (v < minimo || v > maximo)
        RecusaCampo(numero, tipo, campo,
                    QStringLiteral("%1 fora de %2 a %3")
                        .arg(qint64(v))
                        .arg(minimo, 2, 10, QChar(u'0'))
                        .arg(maximo, 2, 10, QChar(u'0')));
}

void ConfereNatureza(const TRegistroGeracao& r, int numero, int tipo)
{
    if (r.IndiceDoCampo(QStringLiteral("CD_NATUR")) == TRegistroGeracao::kSemCampo)
        return;
    const int natureza = int(r.LeNumero(QStringLiteral("CD_NATUR")));
    // Gain computations exist for real estate and movable goods only.
    const int ultima = tipo == 63 ? 2 : 3;
    // For example, natureza 3 is refused on record 63, and 0 is refused everywhere.
    if (natureza < 1 || natureza > ultima)
        RecusaCampo(numero, tipo, QStringLiteral("CD_NATUR"),
                    QStringLiteral("natureza %1 não cabe neste registro").arg(natureza));
}

// Everything of a line but its control number.
void ConfereLinha(QIODevice& arquivo, const TRegistroGeracao& r, int numero, int tipo, const QString& cpf,
                  MaioresValores& maiores)
{
    // The length is checked first, because the later checks read the record's fixed columns.
    if (!TerminaComFimDeLinha(arquivo, r))
        RecusaLinha(numero, tipo, QStringLiteral("a linha não tem o tamanho do registro"));
    const QByteArray& texto = r.Texto();
    const auto ruim =
        std::find_if(texto.begin(), texto.end(), [](char b) { return !ByteImprimivel(static_cast<unsigned char>(b)); });
    if (ruim != texto.end())
        RecusaLinha(numero, tipo,
                    QStringLiteral("caractere que não pode estar no arquivo na coluna %1")
                        .arg(ruim - texto.begin() + 1));
    ConfereCampos(r, numero, tipo, maiores.DoTipo(r, tipo));
    // Every line, the header included, must carry the header's CPF.
    if (r.LeTexto(kCampoCpf) != cpf)
        RecusaCampo(numero, tipo, kCampoCpf, QStringLiteral("CPF diferente do cabeçalho"));
    // These checks run only on record types that have the field.
    ConfereIntervalo(r, numero, tipo, QStringLiteral("NR_ITEM"), 1, 99);
    ConfereIntervalo(r, numero, tipo, QStringLiteral("NR_MES"), 1, 12);
    ConfereNatureza(r, numero, tipo);
}

// LeLinha, whose failure (already shown) becomes a refusal of the line.
void LeLinha(TRegistroGeracao& r, int numero, int tipo)
{
    // The record's own error text becomes the body of the refusal for this line.
    try {
        r.LeLinha();
    } catch (const ErroZelt& e) {
        RecusaLinha(numero, tipo, e.texto());
    }
}

bool Verifica(QIODevice& arquivo, QString* cpf)
{
    // The header record is bound at offset 0. LePrimeiro finds the first line with the header's
    // code, or clears the record when there is none.
    TRegHeader header(arquivo, 0);
    try {
        header.LePrimeiro();
    } catch (const ErroZelt& e) {
        RecusaLinha(1, kLinhaHeader, e.texto());
    }
    // A file from another program is rejected with a message and returns false, and `motivo` is
    // left unset.
    if (header.LeTexto(QStringLiteral("SISTEMA")) != QLatin1String(TRegHeader::kSistema)) {
        MostraErro(QStringLiteral("Você deve colocar um disquete com os dados salvos do programa Zelt - 2010"));
        return false;
    }
    int numero = 1;
    // The header line is read again from its start. This leaves the position just past the record,
    // where TerminaComFimDeLinha and ProximoTipo expect it.
    LeLinha(header, numero, kLinhaHeader);
    if (!ControleConfere(header))
        RecusaLinha(numero, kLinhaHeader, QStringLiteral("o número de controle não confere"));
    const QString cpfHeader = header.LeTexto(kCampoCpf);
    MaioresValores maiores;
    ConfereLinha(arquivo, header, numero, kLinhaHeader, cpfHeader, maiores);

    // ProximoTipo steps over the line end and reads the next two-byte code. Its `fim` is set at
    // the end of the file.
    TipoLinha linha = header.ProximoTipo();
    // One record for each run of lines of a type.
    std::unique_ptr<TRegistroGeracao> registro;
    int tipoRegistro = -1;
    while (!linha.fim) {
        ++numero;
        // A code that is not two ASCII digits becomes -1, and CriaRegistro then returns null for
        // it.
        const int tipo = CodigoDoTipo(linha.codigo);
        // Lines before a taxpayer line elsewhere would never be restored.
        if (tipo == kTipoContribuinte && numero != 2)
            RecusaLinha(numero, tipo, QStringLiteral("a linha do contribuinte deve vir logo depois do cabeçalho"));
        // A line of the same type as the one before reuses that record and only moves its
        // position.
        if (registro && tipo == tipoRegistro) {
            registro->Posiciona(linha.posicao);
        } else {
            registro = CriaRegistro(tipo, arquivo, linha.posicao);
            tipoRegistro = tipo;
        }
        if (!registro)
            RecusaLinha(numero, -1, QStringLiteral("tipo de registro desconhecido \"%1\"").arg(Visivel(linha.codigo)));
        LeLinha(*registro, numero, tipo);
        if (!ControleConfere(*registro))
            RecusaLinha(numero, tipo, QStringLiteral("o número de controle não confere"));
        ConfereLinha(arquivo, *registro, numero, tipo, cpfHeader, maiores);
        // CalculaControle leaves out the trailer's own control number, so the hash covers only the
        // lines before it. The two values may differ by at most 0.01.
        if (tipo == kTipoTrailler &&
            std::abs(HashArquivo->ObtemHash() - registro->LeNumero(QStringLiteral("NR_HASH"))) > 0.01)
            RecusaCampo(numero, tipo, QStringLiteral("NR_HASH"), QStringLiteral("o hash do arquivo não confere"));
        // The next code is read from where this record left off.
        linha = registro->ProximoTipo();
        // The trailer is the last line, and the last line is the trailer.
        if (linha.fim && tipo != kTipoTrailler)
            RecusaLinha(numero, tipo, QStringLiteral("o arquivo termina sem o trailler"));
        if (!linha.fim && tipo == kTipoTrailler)
            RecusaLinha(numero, tipo, QStringLiteral("o arquivo continua depois do trailler"));
    }
    // The CPF is written out only when the whole file passes.
    if (cpf)
        *cpf = cpfHeader;
    return true;
}

}  // namespace

int CodigoDoTipo(const QString& codigo)
{
    // isDigit also accepts non-ASCII digits, so the code-point test keeps only 0 to 9. "07" gives
    // 7, and "6a" or "7" gives -1.
    if (codigo.size() != 2 || !codigo[0].isDigit() || !codigo[1].isDigit() || codigo[0].unicode() > 127 ||
        codigo[1].unicode() > 127)
        return -1;
    return codigo.toInt();
}

bool VerificaArquivo(QIODevice& arquivo, QString* cpf, QString* motivo)
{
    // The hash scope object lives for the whole check, through every use of HashArquivo in
    // Verifica.
    EscopoHashArquivo hash;
    // A Recusa or an ErroZelt fills `motivo`. An AbortoSilencioso returns false and leaves
    // `motivo` untouched.
    try {
        return Verifica(arquivo, cpf);
    } catch (const Recusa& r) {
        if (motivo)
            *motivo = r.texto;
    } catch (const ErroZelt& e) {
        if (motivo)
            *motivo = e.texto();
    } catch (const AbortoSilencioso&) { }
    return false;
}
