// The field table of a record and the values in its text.
#include "records/TRegistroGeracao.h"

#include "records/CodigoWindows1252.h"
#include "records/NumeroDoRegistro.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "shell/TextoWindows1252.h"
#include "shell/Textos.h"
#include "store/NomeCampo.h"

#include <QIODevice>
#include <algorithm>
#include <cmath>

namespace {

// One shared string for NR_REG: IndiceDoCampo remembers names by the address of their characters,
// so repeated NR_REG lookups hit its cache.
const QString kNrReg = QStringLiteral("NR_REG");

// Splits a format into kind, width and decimals. "N13,2" gives numeric, width 13 and 2 decimals.
// "A60" has no comma, so indexOf gives -1, left(-1) keeps "60" and decimals stay 0. An empty
// format counts as text of width 0, and a name longer than kTamanhoMaximoNome is stored cut.
CampoRegistro LeFormato(const QString& nome, const QString& formato, int inicio)
{
    CampoRegistro c;
    c.nome =
        nome.size() > TRegistroGeracao::kTamanhoMaximoNome ? nome.left(TRegistroGeracao::kTamanhoMaximoNome) : nome;
    c.formato = formato;
    c.inicio = inicio;
    // Read in place: every record built lays out all its fields.
    const QStringView f(formato);
    const QChar tipo = f.isEmpty() ? QChar(u'A') : f.front();
    c.numerico = tipo != u'A' && tipo != u'a';
    const QStringView medidas = f.isEmpty() ? f : f.sliced(1);
    const qsizetype virgula = medidas.indexOf(u',');
    c.largura = medidas.left(virgula).toInt();
    c.decimais = virgula < 0 ? 0 : medidas.sliced(virgula + 1).toInt();
    return c;
}

// The empty value of a field, written whole when the field reaches past the text.
QByteArray Preenchimento(const CampoRegistro& c) { return QByteArray(c.largura, c.numerico ? '0' : ' '); }

}  // namespace

// A negative position puts the record at the end of the file. Each record class lays out its
// fields again after this base layout.
TRegistroGeracao::TRegistroGeracao(QIODevice& arquivo, qint64 posicao) : arquivo_(arquivo)
{
    Posiciona(posicao < 0 ? TamanhoArquivo() : posicao);
    TRegistroGeracao::DefineCampos();
}

TRegistroGeracao::~TRegistroGeracao() = default;

// Empties the slots and every cache that holds slots or offsets. trechosBrancos_ stays, but
// MontaBrancos remakes it because brancos_ is now empty.
void TRegistroGeracao::LimpaCampos()
{
    campos_.fill(CampoRegistro{});
    texto_.clear();
    nomesLigados_.clear();
    slotsLigados_.clear();
    camposLigados_.clear();
    lembrados_.fill(NomeLembrado{});
    brancos_.clear();
}

void TRegistroGeracao::DefineCampos()
{
    LimpaCampos();
    AdicionaCampo(kNrReg, QStringLiteral("N2"));
    AdicionaCampo(QStringLiteral("NR_CPF"), QStringLiteral("N11"));
}

// The first slot with an empty name ends the table, and with all 52 used the field is dropped
// silently. Each field starts where the previous one ends: NR_REG "N2" at 0, NR_CPF "N11" at 2,
// the next at 13.
void TRegistroGeracao::AdicionaCampo(const QString& nome, const QString& formato)
{
    int livre = 0;
    while (livre < kMaximoCampos && !campos_[livre].nome.isEmpty())
        ++livre;
    if (livre == kMaximoCampos)
        return;
    const int inicio = livre == 0 ? 0 : campos_[livre - 1].inicio + campos_[livre - 1].largura;
    campos_[livre] = LeFormato(nome, formato, inicio);
    nomesLigados_.clear();
    slotsLigados_.clear();
    camposLigados_.clear();
    lembrados_.fill(NomeLembrado{});
    brancos_.clear();
    // The text is cut or grown to end with the new field, which gets zeros or blanks; earlier
    // fields keep their values.
    const qsizetype de = std::min<qsizetype>(texto_.size(), inicio);
    texto_.resize(de + campos_[livre].largura);
    std::fill_n(texto_.data() + de, campos_[livre].largura, campos_[livre].numerico ? '0' : ' ');
}

void TRegistroGeracao::AdicionaCampos(std::initializer_list<std::pair<const char*, const char*>> campos)
{
    for (const auto& [nome, formato] : campos)
        AdicionaCampo(QLatin1String(nome), QLatin1String(formato));
}

// A hit needs the very same characters and size as the remembered name; an equal name in another
// string goes to the scan and replaces the entry. Empty names never hit, because untouched entries
// hold an empty name with slot 0. Names not found are not remembered, and kSemCampo is one past
// the last slot.
int TRegistroGeracao::IndiceDoCampo(const QString& nome) const
{
    // The same characters kept with an answer are the same name. Each
    // name has one place to be kept, picked by where its characters are.
    const QChar* caracteres = nome.constData();
    // (The characters of literals lie close together: the address is
    // scattered over the places rather than cut.)
    const quint64 espalhado = quint64(reinterpret_cast<quintptr>(caracteres) >> 1) * 0x9E3779B97F4A7C15ull;
    // The top kBitsLembrados bits pick one of 64 entries, and two names sharing an entry push each
    // other out.
    NomeLembrado& lembrado = lembrados_[espalhado >> (64 - kBitsLembrados)];
    if (lembrado.nome.constData() == caracteres && lembrado.nome.size() == nome.size() && !nome.isEmpty())
        return lembrado.slot;
    for (int i = 0; i < kMaximoCampos && !campos_[i].nome.isEmpty(); ++i)
        if (MesmoNomeCampo(campos_[i].nome, nome)) {
            lembrado = {nome, i};
            return i;
        }
    return kSemCampo;
}

int TRegistroGeracao::QuantidadeCampos() const
{
    int n = 0;
    while (n < kMaximoCampos && !campos_[n].nome.isEmpty())
        ++n;
    return n;
}

const CampoRegistro* TRegistroGeracao::ProcuraCampo(const QString& nome) const
{
    const int i = IndiceDoCampo(nome);
    return i == kSemCampo ? nullptr : &campos_[i];
}

QString TRegistroGeracao::TipoRegistro() const
{
    const CampoRegistro* c = ProcuraCampo(kNrReg);
    return c ? QString::fromLatin1(Bytes(*c)) : QStringLiteral("00");
}

// Start and length are cut to the text: with 10 bytes of text, a field at 8 of width 5 yields 2
// bytes.
QByteArrayView TRegistroGeracao::VistaDe(const CampoRegistro& c) const
{
    const qsizetype inicio = std::min<qsizetype>(c.inicio, texto_.size());
    return QByteArrayView(texto_.constData() + inicio, std::min<qsizetype>(c.largura, texto_.size() - inicio));
}

void TRegistroGeracao::Grava(const CampoRegistro& c, const QByteArray& bytes)
{
    texto_.replace(c.inicio, c.largura, bytes);
}

// Builds the line only when the fields are laid end to end from offset 0, and merges neighbours
// other than NR_REG into runs. For example, NR_REG 0-2, NR_CPF 2-13 and NR_ITEM 13-15 give the
// single run 2 to 15. A gap leaves both empty.
void TRegistroGeracao::MontaBrancos()
{
    brancos_.clear();
    trechosBrancos_.clear();
    const int quantidade = QuantidadeCampos();
    for (int i = 0; i < quantidade; ++i) {
        const CampoRegistro& c = campos_[i];
        if (c.inicio != brancos_.size()) {
            // Not laid end to end: cleared field by field.
            brancos_.clear();
            trechosBrancos_.clear();
            return;
        }
        brancos_.append(c.largura, c.numerico ? '0' : ' ');
        if (MesmoNomeCampo(c.nome, kNrReg))
            continue;
        if (!trechosBrancos_.empty() && trechosBrancos_.back().second == c.inicio)
            trechosBrancos_.back().second = c.inicio + c.largura;
        else
            trechosBrancos_.push_back({c.inicio, c.inicio + c.largura});
    }
}

void TRegistroGeracao::LimpaRegistro()
{
    // The copy and the export clear a record for every row: the blanks and
    // zeros of the layout are made once and copied in runs.
    if (brancos_.isEmpty())
        MontaBrancos();
    // With a gap in the layout, brancos_ is built again and left empty on each call, so the
    // field-by-field path below is taken.
    if (!brancos_.isEmpty() && brancos_.size() == texto_.size()) {
        char* destino = texto_.data();
        for (const auto& [inicio, fim] : trechosBrancos_)
            std::copy(brancos_.constData() + inicio, brancos_.constData() + fim, destino + inicio);
        return;
    }
    const int quantidade = QuantidadeCampos();
    for (int i = 0; i < quantidade; ++i) {
        const CampoRegistro& c = campos_[i];
        if (MesmoNomeCampo(c.nome, kNrReg))
            continue;
        if (c.inicio + c.largura <= texto_.size())
            std::fill_n(texto_.data() + c.inicio, c.largura, c.numerico ? '0' : ' ');
        else
            Grava(c, Preenchimento(c));
    }
}

const CampoRegistro* TRegistroGeracao::CampoParaAtribuir(const QString& nome) const
{
    if (const CampoRegistro* c = ProcuraCampo(nome))
        return c;
    // Tables number their rows and items in fields some record types leave out.
    if (nome.compare(u"NR_ITEM", Qt::CaseInsensitive) == 0 || nome.compare(u"NR_ORDEM", Qt::CaseInsensitive) == 0)
        return nullptr;
    MostraErro(QStringLiteral("Campo não encontrado para atualização: ") + nome);
    Aborta();
}

void TRegistroGeracao::AtribuiNumero(const QString& nome, double valor)
{
    if (const CampoRegistro* c = CampoParaAtribuir(nome))
        GravaNumero(*c, valor);
}

// Decimals are applied by multiplying, so 12.34 in "N13,2" becomes 1234, or a near value that is
// not whole and goes to DigitosDoNumero. Below 2^53 every whole double is exact, and its at most
// 16 digits fit the 24-byte buffer.
void TRegistroGeracao::GravaNumero(const CampoRegistro& c, double valor)
{
    if (!c.numerico)
        throw ErroZelt(QStringLiteral("Erro atribuindo valor numérico a campo texto"));
    double escalado = valor;
    for (int i = 0; i < c.decimais; ++i)
        escalado *= 10;
    // Whole positive numbers (nearly every figure, once in cents) and zero
    // are written here, from the last digit; DigitosDoNumero rounds the rest.
    char inteiro[24];
    char* const fimInteiro = inteiro + sizeof inteiro;
    const char* fonte = fimInteiro;
    if (escalado > 0 && escalado < 9007199254740992.0 && std::floor(escalado) == escalado) {
        char* p = fimInteiro;
        for (quint64 n = quint64(escalado); n > 0; n /= 10)
            *--p = char('0' + n % 10);
        fonte = p;
    } else if (escalado <= 0 && std::isfinite(escalado)) {
        // Zero and negatives are written as one 0 digit, so the field is all zeros.
        inteiro[sizeof inteiro - 1] = '0';  // as DigitosDoNumero writes zero and below
        fonte = fimInteiro - 1;
    }
    qsizetype tamanho = fimInteiro - fonte;
    std::optional<QByteArray> digitos;
    if (tamanho == 0) {
        digitos = DigitosDoNumero(escalado);
        // When DigitosDoNumero gives nothing, width plus one forces the overflow message below.
        tamanho = digitos ? digitos->size() : c.largura + 1;
        fonte = digitos ? digitos->constData() : nullptr;
    }
    if (tamanho > c.largura) {
        MostraErro(QStringLiteral("Valor informado excede o tamanho do campo"));
        Aborta();
    }
    if (c.inicio + c.largura > texto_.size()) {
        Grava(c, QByteArray(fonte, tamanho).rightJustified(c.largura, '0'));
        return;
    }
    // Zeros pad the left, so 1234 in "N13,2" is written 0000000001234.
    char* destino = texto_.data() + c.inicio;
    std::fill_n(destino, c.largura - tamanho, '0');
    std::copy_n(fonte, tamanho, destino + c.largura - tamanho);
}

void TRegistroGeracao::AtribuiTexto(const QString& nome, const QString& texto)
{
    if (const CampoRegistro* c = CampoParaAtribuir(nome))
        GravaTexto(*c, texto);
}

void TRegistroGeracao::GravaTexto(const CampoRegistro& c, const QString& texto)
{
    if (c.numerico)
        throw ErroZelt(QStringLiteral("Erro atribuindo texto a campo numérico"));
    // Text longer than the field is cut to its width without a message. The blanks then start at
    // guardado.size(), one byte for each character written.
    const QString guardado = texto.left(c.largura);
    QString motivo;
    if (!TextoAceitavel(guardado, &motivo)) {
        // A character the file cannot hold would be changed or break the
        // fixed-width line: nothing is written and the user learns where.
        MostraErro(
            QStringLiteral("Não é possível gravar o campo %1 %2 no arquivo. %3.").arg(c.nome, OndeEsta(), motivo));
        Aborta();
    }
    if (c.inicio + c.largura > texto_.size()) {
        Grava(c, CodificaWindows1252(guardado).leftJustified(c.largura, ' '));
        return;
    }
    // Straight into the line: every text of every row passes here.
    char* destino = texto_.data() + c.inicio;
    CodificaWindows1252Em(guardado, destino);
    std::fill(destino + guardado.size(), destino + c.largura, ' ');
}

// An unknown name reads as 0, while an assignment to one aborts.
double TRegistroGeracao::LeNumero(const QString& nome) const
{
    const CampoRegistro* c = ProcuraCampo(nome);
    return c ? NumeroDoCampo(*c) : 0;
}

// The digits are read as a whole number and divided by ten once per decimal, so "0000000001234" in
// "N13,2" reads 12.34. When ValorDosDigitos finds no value, ErroZelt quotes the bytes.
double TRegistroGeracao::NumeroDoCampo(const CampoRegistro& c) const
{
    if (!c.numerico) {
        MostraErro(QStringLiteral("Erro lendo campo texto como valor numérico"));
        Aborta();
    }
    const QByteArrayView bytes = VistaDe(c);
    const std::optional<double> valor = ValorDosDigitos(bytes);
    if (!valor)
        throw ErroZelt(QStringLiteral("'%1' não é um valor numérico válido").arg(DecodificaWindows1252(bytes)));
    double r = *valor;
    for (int i = 0; i < c.decimais; ++i)
        r /= 10;
    return r;
}

QString TRegistroGeracao::LeTexto(const QString& nome) const
{
    const CampoRegistro* c = ProcuraCampo(nome);
    if (!c)
        return {};
    QByteArray bytes = Bytes(*c);
    // Only trailing blanks go; leading ones stay.
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return DecodificaWindows1252(bytes);
}

QDate TRegistroGeracao::LeData(const QString& nome) const
{
    // The value is rounded and kept to its last eight digits, then padded on the left. 1031995
    // becomes "01031995": day 1, month 3, year 1995. Digits such as 32131999 throw.
    const qint64 numero = std::llround(LeNumero(nome)) % 100000000;
    const QString digitos = QString::number(numero).rightJustified(8, u'0');
    // The zero date stands for an empty date field.
    if (digitos == QLatin1String(kDataZero))
        return {};
    const QDate data(digitos.mid(4, 4).toInt(), digitos.mid(2, 2).toInt(), digitos.left(2).toInt());
    if (!data.isValid())
        throw ErroZelt(QStringLiteral("'%1' não é uma data válida").arg(digitos));
    return data;
}

QString TRegistroGeracao::LeLogico(const QString& nome) const
{
    const QString t = LeTexto(nome);
    // Compared after trailing blanks are removed, so "S " counts, but "s" does not.
    if (t == u"S")
        return QStringLiteral("True");
    if (t == u"N")
        return QStringLiteral("False");
    return {};
}

// Types "00" and "16", and item 0, name the taxpayer by NR_CPF. Otherwise CD_NATUR picks the kind,
// or the type does when it is 0 or missing: 61 gives 2, 62, 65 and 67 give 3, others 1. The clamp
// keeps other codes inside the three-entry list, so type 62, item 3 gives "da participação
// societária 03".
QString TRegistroGeracao::OndeEsta() const
{
    const QString tipo = TipoRegistro();
    const int item = int(LeNumero(QStringLiteral("NR_ITEM")));
    if (tipo == u"00" || tipo == u"16" || item == 0)
        return QStringLiteral("do contribuinte ") + FormataCpfCnpj(LeTexto(QStringLiteral("NR_CPF")));
    int natureza = int(LeNumero(QStringLiteral("CD_NATUR")));
    if (natureza == 0)
        natureza = (tipo == u"61") ? 2 : (tipo == u"62" || tipo == u"65" || tipo == u"67") ? 3 : 1;
    static const char* const kEspecies[] = {"do imóvel", "do bem móvel", "da participação societária"};
    return QStringLiteral("%1 %2")
        .arg(QString::fromUtf8(kEspecies[std::clamp(natureza, 1, 3) - 1]))
        .arg(item, 2, 10, QChar(u'0'));
}
