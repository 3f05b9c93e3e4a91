// Values in the fields of a record: control numbers, numbers with implied
// decimals, texts in the file's code page, dates, and the copying between a
// record and a table row.
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/NumeroControle.h"
#include "records/TOldHash.h"
#include "records/TRegistroGeracao.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/Tabela.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using ListaCampos = QList<std::pair<const char*, const char*>>;

// Layout used by most tests. "N13,2" is a 13-digit number with two implied decimals and "A10" a
// 10-byte text. Starts follow in order: NR_REG at 0, NR_CPF at 2, NR_ITEM at 13, VR_VALOR at 15,
// for 66 bytes in all.
const ListaCampos kCamposTeste = {{"NR_REG", "N2"},    {"NR_CPF", "N11"},     {"NR_ITEM", "N2"}, {"VR_VALOR", "N13,2"},
                                  {"PC_TAXA", "N5,4"}, {"NR_ANO", "N4"},      {"DT_DATA", "N8"}, {"NM_NOME", "A10"},
                                  {"IN_FLAG", "a1"},   {"NR_CONTROLE", "N10"}};

// A record of type `tipo` laid out with the given fields.
class RegistroTeste : public TRegistroGeracao {
public:
    // The record reads and writes at position 0 of the given device.
    explicit RegistroTeste(QIODevice& f, ListaCampos campos = kCamposTeste, int tipo = 60)
        : TRegistroGeracao(f, 0), campos_(std::move(campos)), tipo_(tipo)
    {
        // DefineCampos runs after campos_ and tipo_ are set, so the layout and the type come from
        // them.
        RegistroTeste::DefineCampos();
    }
    void DefineCampos() override
    {
        // Clearing first means a second call does not append a second copy of the layout.
        LimpaCampos();
        for (const auto& [nome, formato] : campos_)
            AdicionaCampo(QLatin1String(nome), QLatin1String(formato));
        // Only layouts holding NR_REG get the type written into it, which is what TipoRegistro
        // later reads. The one-field NM_NOME layout has no such field.
        if (IndiceDoCampo("NR_REG") != kSemCampo)
            AtribuiNumero("NR_REG", tipo_);
    }
    QByteArray Bytes(const char* nome) const
    {
        // These are the raw bytes of the field inside the line, so tests can check what is written
        // rather than what the Le methods make of it.
        const CampoRegistro& c = Campo(IndiceDoCampo(QLatin1String(nome)));
        return Texto().mid(c.inicio, c.largura);
    }
    // The line as a file would bring it, with `bytes` in the field.
    void DefineBytes(const char* nome, const QByteArray& bytes)
    {
        const CampoRegistro& c = Campo(IndiceDoCampo(QLatin1String(nome)));
        // The current line is patched, written with CR LF at offset 0 of the device, and parsed
        // back through LeLinha. The field then holds exactly these bytes as a file would supply
        // them. The bytes must be as long as the field, or every later field shifts.
        QByteArray t = Texto();
        t.replace(c.inicio, c.largura, bytes);
        Arquivo().seek(0);
        Arquivo().write(t + "\r\n");
        Posiciona(0);
        LeLinha();
    }

private:
    ListaCampos campos_;
    int tipo_;
};

class Codec : public ::testing::Test {
protected:
    Codec() { arquivo.open(QIODevice::ReadWrite); }
    QBuffer arquivo;
    MensagensGravadas mensagens;
};

TEST(NumeroControle, SomaDosBytesModulo11PorPesosDe1a29)
{
    struct Caso {
        QByteArray texto;
        qsizetype comprimento;
        const char* esperado;
    };
    const QByteArray trinta(30, 'a');  // 'a' mod 11 = 9
    // Byte i, counting from 0, is taken mod 11 and weighed i mod 29 + 1, and the sum keeps its
    // last five digits with leading zeros. For "01234" the bytes are 4, 5, 6, 7 and 8 mod 11: 4×1
    // + 5×2 + 6×3 + 7×4 + 8×5 = 100, giving "00100".
    const QList<Caso> casos = {
        {"", 0, "00000"},
        {"abc", 3, "00029"},                   // 9×1 + 10×2 + 0×3
        {"abc", 2, "00029"},                   // the third byte weighs 0 anyway
        {"abz", 2, "00029"},                   // bytes after the length do not count
        {trinta, 30, "03924"},                 // 9 × (1+…+29) + 9 × 1: byte 30 weighs 1 again
        {QByteArray(870, 'A'), 870, "30500"},  // 10 × 435 × 30 = 130500: last five digits
        {"01234", 5, "00100"},
        {"\xff\xe9", 2, "00006"},  // bytes count unsigned: 255 and 233 are both 2 mod 11
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroControle(c.texto, c.comprimento), QByteArray(c.esperado)) << c.texto.left(10).toStdString();
}

// Long and short texts of every byte value, summed byte by byte here.
TEST(NumeroControle, IgualASomaByteAByte)
{
    // A linear congruential generator with a fixed seed gives the same texts on every run, and the
    // byte taken from bit 16 up covers every value.
    quint32 semente = 12345;
    const auto proximo = [&semente] {
        semente = semente * 1103515245u + 12345u;
        return char(semente >> 16);
    };
    // Lengths around multiples of 29 (28–31, 57, 58, 927–929) cross the point where the weights
    // wrap back to 1.
    for (qsizetype tamanho : {1, 15, 16, 17, 28, 29, 30, 31, 57, 58, 100, 167, 668, 927, 928, 929, 1900, 4000}) {
        QByteArray texto(tamanho, Qt::Uninitialized);
        for (char& c : texto)
            c = proximo();
        for (qsizetype comprimento : {tamanho, tamanho - 1, tamanho / 2}) {
            // Reference computation: the unsigned byte mod 11, times the weight i mod 29 + 1,
            // summed, then the last five digits padded with zeros.
            qint64 soma = 0;
            for (qsizetype i = 0; i < comprimento; ++i)
                soma += (static_cast<unsigned char>(texto[i]) % 11) * (i % 29 + 1);
            const QByteArray esperado = QByteArray::number(soma % 100000).rightJustified(5, '0');
            EXPECT_EQ(NumeroControle(texto, comprimento), esperado) << tamanho << " " << comprimento;
        }
    }
    // 255 is 2 mod 11: 2 × (172 runs of 1..29 and 1..12) = 149 796.
    EXPECT_EQ(NumeroControle(QByteArray(5000, char(0xff)), 5000), QByteArray("49796"));
}

TEST(TOldHash, DependeSoDoPrimeiroNumeroAcrescentado)
{
    // A new hash is 0, and after the first value it is 100. Filling every remaining slot with
    // "99999" leaves it at 100, while a value that wraps into slot 0 changes it.
    TOldHash hash;
    EXPECT_EQ(hash.ObtemHash(), 0);
    hash.AcumulaControle("01234");
    EXPECT_EQ(hash.ObtemHash(), 100);
    for (int i = 1; i < TOldHash::kPosicoes; ++i)
        hash.AcumulaControle("99999");
    EXPECT_EQ(hash.ObtemHash(), 100);
    // The 6001st number goes round into slot 0.
    hash.AcumulaControle("00000");
    EXPECT_EQ(hash.ObtemHash(), 60);
}

// A name asked for again, by the same string, after the fields changed.
TEST_F(Codec, NomeProcuradoDeNovoDepoisDeMudarOsCampos)
{
    // Trocavel swaps the layout through LimpaCampos and AdicionaCampo, to show that lookups by
    // name are not served from the old layout. The same string asked twice, and again in other
    // case, finds index 3, so lookup ignores case. A field added later is found at 10, after the
    // ten fields of kCamposTeste.
    struct Trocavel : RegistroTeste {
        using RegistroTeste::RegistroTeste;
        void Troca(const ListaCampos& campos)
        {
            LimpaCampos();
            for (const auto& [nome, formato] : campos)
                AdicionaCampo(QLatin1String(nome), QLatin1String(formato));
        }
    };
    Trocavel r(arquivo);
    const QString valor = QStringLiteral("VR_VALOR");
    const QString extra = QStringLiteral("NR_EXTRA");
    EXPECT_EQ(r.IndiceDoCampo(valor), 3);
    EXPECT_EQ(r.IndiceDoCampo(valor), 3);
    EXPECT_EQ(r.IndiceDoCampo(QStringLiteral("Vr_Valor")), 3);
    EXPECT_EQ(r.IndiceDoCampo(extra), TRegistroGeracao::kSemCampo);
    r.AdicionaCampo(extra, QStringLiteral("N2"));
    EXPECT_EQ(r.IndiceDoCampo(extra), 10);
    r.Troca({{"NR_REG", "N2"}, {"VR_VALOR", "N13,2"}});
    EXPECT_EQ(r.IndiceDoCampo(valor), 1);
    EXPECT_EQ(r.IndiceDoCampo(extra), TRegistroGeracao::kSemCampo);
}

TEST_F(Codec, RegistroNovoEhORegistroEmBranco)
{
    RegistroTeste r(arquivo);
    // 66 bytes in all. Numeric fields are blank as zeros, the two text fields as 11 spaces (10 +
    // 1), NR_CONTROLE as zeros, and NR_REG holds the type.
    EXPECT_EQ(r.Tamanho(), 2 + 11 + 2 + 13 + 5 + 4 + 8 + 10 + 1 + 10);
    EXPECT_EQ(r.Texto(),
              QByteArray("60") + QByteArray(11 + 2 + 13 + 5 + 4 + 8, '0') + QByteArray(11, ' ') + QByteArray(10, '0'));
    EXPECT_EQ(r.Campo(r.IndiceDoCampo("vr_valor")).inicio, 15);
    EXPECT_EQ(r.IndiceDoCampo("NAO_EXISTE"), TRegistroGeracao::kSemCampo);
    EXPECT_EQ(r.TipoRegistro(), "60");

    r.AtribuiNumero("VR_VALOR", 3);
    r.AtribuiTexto("NM_NOME", "X");
    // LimpaRegistro blanks every field except NR_REG.
    r.LimpaRegistro();
    EXPECT_EQ(r.Bytes("VR_VALOR"), QByteArray(13, '0'));
    EXPECT_EQ(r.Bytes("NM_NOME"), QByteArray(10, ' '));
    EXPECT_EQ(r.TipoRegistro(), "60") << "NR_REG survives the blanking";
}

TEST_F(Codec, NoMaximo52Campos)
{
    RegistroTeste r(arquivo);
    const int antes = r.QuantidadeCampos();
    // Additions past kMaximoCampos are dropped. Counting from 0, C51 is the 52nd field and C52 the
    // first one refused.
    for (int i = antes; i < 60; ++i)
        r.AdicionaCampo(QStringLiteral("C%1").arg(i), "A1");
    EXPECT_EQ(r.QuantidadeCampos(), TRegistroGeracao::kMaximoCampos);
    EXPECT_EQ(r.IndiceDoCampo("C51"), 51);
    EXPECT_EQ(r.IndiceDoCampo("C52"), TRegistroGeracao::kSemCampo);
}

TEST_F(Codec, AtribuiNumeroArredondaNumaCasaEDescartaEla)
{
    struct Caso {
        const char* campo;
        double valor;
        const char* esperado;
    };
    // The value is scaled by ten to the number of decimals, rounded to one decimal place, and its
    // fraction is then cut off. Only a scaled fraction of .95 or more therefore reaches the next
    // unit, and negative values are written as zero. NR_ANO 999.96 rounds to 1000.0 and writes
    // "1000".
    const QList<Caso> casos = {
        {"VR_VALOR", 12.34, "0000000001234"},
        {"VR_VALOR", -5, "0000000000000"},
        {"VR_VALOR", 12.345, "0000000001234"},   // scaled 1234.5: rounded to one decimal, then cut
        {"VR_VALOR", 12.3499, "0000000001235"},  // 1234.99
        {"VR_VALOR", 12.3449, "0000000001234"},  // 1234.49
        {"VR_VALOR", 12.3495, "0000000001235"},  // 1234.95 is the first value that reaches the next unit
        {"VR_VALOR", 12.3494, "0000000001234"},
        {"VR_VALOR", 99999999999.99, "9999999999999"},
        {"VR_VALOR", 0.57, "0000000000057"},   // 56.99999999999999 after scaling
        {"VR_VALOR", 1.005, "0000000000100"},  // 100.49999999999999
        {"VR_VALOR", 2.675, "0000000000267"},
        {"VR_VALOR", 199006.21000000002, "0000019900621"},
        {"VR_VALOR", 0, "0000000000000"},
        {"VR_VALOR", 120000, "0000012000000"},  // whole once scaled
        {"VR_VALOR", 99999999999, "9999999999900"},
        {"PC_TAXA", 1.0955, "10955"},   // 10954.999999999998
        {"PC_TAXA", 0.00005, "00000"},  // 0.5 after scaling: below .95
        {"PC_TAXA", 0.000095, "00001"},
        {"NR_ANO", 1985, "1985"},
        {"NR_ANO", 999.96, "1000"},
        {"PC_TAXA", 9.99999, "99999"},  // 99999.9 stays below the next unit
        {"NR_ITEM", 7, "07"},
    };
    for (const auto& c : casos) {
        RegistroTeste r(arquivo);
        r.AtribuiNumero(QLatin1String(c.campo), c.valor);
        EXPECT_EQ(r.Bytes(c.campo), QByteArray(c.esperado)) << c.campo << " " << c.valor;
    }
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
}

TEST_F(Codec, NumeroMaiorQueOCampoMostraMensagemEAbortaSemMudarNada)
{
    struct Caso {
        const char* campo;
        double valor;
    };
    // Any value whose rounded form needs more digits than the field, and infinity and NaN, gives
    // one message and AbortoSilencioso. NR_ITEM 100 needs three digits in a two-digit field;
    // PC_TAXA 9.999995 scales to 99999.95, which rounds to 100000.
    const QList<Caso> casos = {
        {"VR_VALOR", 100000000000.0},    // 14 digits once scaled
        {"VR_VALOR", 99999999999.9995},  // 9999999999999.95 rounds up to 14 digits
        {"NR_ITEM", 100},
        {"PC_TAXA", 9.999995},
        {"VR_VALOR", std::numeric_limits<double>::infinity()},
        {"VR_VALOR", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : casos) {
        RegistroTeste r(arquivo);
        // Messages are cleared for each case, so each case must produce exactly the one message.
        mensagens.limpa();
        const QByteArray antes = r.Texto();
        EXPECT_THROW(r.AtribuiNumero(QLatin1String(c.campo), c.valor), AbortoSilencioso) << c.campo << " " << c.valor;
        EXPECT_EQ(mensagens.textos(), QStringList{"Valor informado excede o tamanho do campo"});
        // The failed assignment leaves the line byte for byte as it was.
        EXPECT_EQ(r.Texto(), antes);
    }
}

TEST_F(Codec, CamposDesconhecidosEDeOutroTipo)
{
    RegistroTeste r(arquivo);
    const QByteArray antes = r.Texto();

    // Assigning to a name the layout lacks shows a message and aborts. Reading such a name returns
    // 0 or "" without a word.
    EXPECT_THROW(r.AtribuiNumero("VR_OUTRO", 1), AbortoSilencioso);
    EXPECT_THROW(r.AtribuiTexto("TX_OUTRO", "a"), AbortoSilencioso);
    EXPECT_EQ(mensagens.textos(),
              (QStringList{"Campo não encontrado para atualização: VR_OUTRO",
                           "Campo não encontrado para atualização: TX_OUTRO"}));
    mensagens.limpa();

    RegistroTeste semItem(arquivo, {{"NM_NOME", "A5"}});
    semItem.AtribuiNumero("NR_ITEM", 3);  // numbering fields some types lack: ignored
    semItem.AtribuiNumero("nr_ordem", 3);
    EXPECT_TRUE(mensagens.mostradas.isEmpty());

    // Writing the wrong kind of value throws ErroZelt carrying its own text and shows nothing.
    // Reading a text field as a number shows a message and throws AbortoSilencioso.
    try {
        r.AtribuiTexto("VR_VALOR", "1");
        ADD_FAILURE();
    } catch (const ErroZelt& e) {
        EXPECT_EQ(e.texto(), "Erro atribuindo texto a campo numérico");
    }
    try {
        r.AtribuiNumero("NM_NOME", 1);
        ADD_FAILURE();
    } catch (const ErroZelt& e) {
        EXPECT_EQ(e.texto(), "Erro atribuindo valor numérico a campo texto");
    }
    EXPECT_THROW(r.LeNumero("NM_NOME"), AbortoSilencioso);
    EXPECT_EQ(mensagens.textos(), QStringList{"Erro lendo campo texto como valor numérico"});
    EXPECT_EQ(r.LeNumero("VR_OUTRO"), 0);
    EXPECT_EQ(r.LeTexto("TX_OUTRO"), "");
    EXPECT_EQ(r.Texto(), antes);
}

TEST_F(Codec, TextoCortadoPreenchidoEmWindows1252)
{
    struct Caso {
        QString texto;
        QByteArray gravado;
        QString lido;
    };
    // Texts are cut to the field width, padded with spaces and written in Windows-1252. Reading
    // back drops trailing spaces only.
    const QList<Caso> casos = {
        {"ABC", "ABC       ", "ABC"},
        {"  ABC  ", "  ABC     ", "  ABC"},  // leading blanks stay, trailing ones go
        {"12345678901234", "1234567890", "1234567890"},
        {"", "          ", ""},
        {"AÇÃO ÉÀü", "A\xc7\xc3O \xc9\xc0\xfc  ", "AÇÃO ÉÀü"},
        {"€ŒšŸ–—“”", "\x80\x8c\x9a\x9f\x96\x97\x93\x94  ", "€ŒšŸ–—“”"},
        {"ABCDEFGHIJ\t", "ABCDEFGHIJ", "ABCDEFGHIJ"},  // what is cut off is never written
    };
    for (const auto& c : casos) {
        RegistroTeste r(arquivo);
        r.AtribuiTexto("NM_NOME", c.texto);
        EXPECT_EQ(r.Bytes("NM_NOME"), c.gravado) << c.texto.toStdString();
        EXPECT_EQ(r.LeTexto("NM_NOME"), c.lido) << c.texto.toStdString();
    }
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
}

TEST_F(Codec, TextoQueOArquivoNaoComportaEhRecusadoComOCampoEOItem)
{
    // Tab, CR LF, DEL, and characters Windows-1252 lacks are refused. Each gives one message
    // naming the field and the item as two digits (NR_ITEM 3 in type 60 reads "imóvel 03"), with
    // AbortoSilencioso and the line unchanged.
    const QList<QString> recusados = {
        QStringLiteral("TAB\tX"), QStringLiteral("LINHA\r\n"), QStringLiteral("ŐDÖN"),
        QStringLiteral("日本"),   QString(QChar(0x7F)),        QStringLiteral("\U0001F600"),
    };
    for (const QString& texto : recusados) {
        RegistroTeste r(arquivo);
        r.AtribuiNumero("NR_ITEM", 3);
        const QByteArray antes = r.Texto();
        mensagens.limpa();
        EXPECT_THROW(r.AtribuiTexto("NM_NOME", texto), AbortoSilencioso) << texto.toStdString();
        ASSERT_EQ(mensagens.mostradas.size(), 1);
        EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith("Não é possível gravar o campo NM_NOME do imóvel 03"))
            << mensagens.mostradas[0].texto.toStdString();
        EXPECT_EQ(r.Texto(), antes);
    }
}

TEST_F(Codec, DatasEmDdmmaaaaComADataZeroVazia)
{
    struct Caso {
        const char* digitos;
        QDate data;  // null: the empty date
        bool valida;
    };
    // Dates are DDMMYYYY, and 30121899 reads as the null, empty date. All zeros, an impossible day
    // or month, and 29 February of a non-leap year throw ErroZelt.
    const QList<Caso> casos = {
        {"01032010", QDate(2010, 3, 1), true}, {"29022008", QDate(2008, 2, 29), true},
        {"30121899", QDate(), true},           {"31121899", QDate(1899, 12, 31), true},
        {"29022010", QDate(), false},          {"00000000", QDate(), false},
        {"01132010", QDate(), false},          {"32012010", QDate(), false},
    };
    for (const auto& c : casos) {
        RegistroTeste r(arquivo);
        r.DefineBytes("DT_DATA", c.digitos);
        if (c.valida)
            EXPECT_EQ(r.LeData("DT_DATA"), c.data) << c.digitos;
        else
            EXPECT_THROW(r.LeData("DT_DATA"), ErroZelt) << c.digitos;
    }
}

TEST_F(Codec, NumerosLidosSoComAlgarismos)
{
    struct Caso {
        const char* bytes;
        double valor;
        bool valido;
    };
    // Only an all-digit field is read, with its implied decimals (1234 in N13,2 is 12.34). A
    // blank, a sign, a point or an exponent throws ErroZelt.
    const QList<Caso> casos = {
        {"0000000001234", 12.34, true}, {"9999999999999", 99999999999.99, true},
        {"000000000123 ", 0, false},    {"-000000001234", 0, false},
        {"00000000012.4", 0, false},    {"0000000001e10", 0, false},
    };
    for (const auto& c : casos) {
        RegistroTeste r(arquivo);
        r.DefineBytes("VR_VALOR", c.bytes);
        if (c.valido)
            EXPECT_DOUBLE_EQ(r.LeNumero("VR_VALOR"), c.valor) << c.bytes;
        else
            EXPECT_THROW(r.LeNumero("VR_VALOR"), ErroZelt) << c.bytes;
    }
}

TEST_F(Codec, LogicoSimNao)
{
    // "S" reads as "True" and "N" as "False". Anything else, lowercase included, reads as an empty
    // string.
    const QList<std::pair<const char*, const char*>> casos = {{"S", "True"},
                                                              {"N", "False"},
                                                              {" ", ""},
                                                              {"s", ""},
                                                              {"T", ""}};
    for (const auto& [gravado, lido] : casos) {
        RegistroTeste r(arquivo);
        r.AtribuiTexto("IN_FLAG", QLatin1String(gravado));
        EXPECT_EQ(r.LeLogico("IN_FLAG"), QLatin1String(lido)) << gravado;
    }
}

// Copying rows needs tables: a fresh data directory per test.
class CodecTabela : public Codec {
protected:
    DiretorioTeste dir;

    // Opens the named table in this test's data directory and stands on its first row.
    static void Abre(TTabela& t, const char* nome)
    {
        t.defineDiretorio(DiretorioDados());
        t.defineNomeTabela(QLatin1String(nome));
        t.abre();
        t.primeiro();
    }
};

TEST_F(CodecTabela, LinhaDaTabelaParaORegistro)
{
    InsereLinha("GC_APURA", {{"NR_CPF", "12345678909"}, {"CD_NATUR", "1"}, {"NR_ITEM", "07"}});
    TTabela t;
    Abre(t, "GC_APURA");
    // Only fields the GC_APURA row can fill, besides NR_REG, so the expected line below is their
    // concatenation in this order.
    RegistroTeste r(arquivo,
                    {{"NR_REG", "N2"},
                     {"NR_CPF", "N11"},
                     {"NR_ITEM", "N2"},
                     {"DT_AQUIS", "N8"},
                     {"DT_ALIEN", "N8"},
                     {"VR_ALIEN", "N13,2"},
                     {"VR_IMPOSTO", "N13,2"},
                     {"VR_CUSTPERMUTA", "N13,2"},
                     {"VR_PAGO", "N13,2"},
                     {"VR_APLICA", "N13,2"}});
    r.CarregaDaTabela(t);
    // CD_NATUR, a text field the record lacks, is left out; empty dates are the zero date.
    EXPECT_EQ(r.Texto(), QByteArray("60") + "12345678909" + "07" + "30121899" + "30121899" + QByteArray(5 * 13, '0'));
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
}

TEST_F(CodecTabela, CampoNaoTextoSemParNoRegistroInterrompeACopia)
{
    // NR_ORDEM and CD_ESPECIE are numeric columns with no field in kCamposTeste. The copy stops at
    // CD_ESPECIE with two messages and ErroZelt.
    InsereLinha("GC_QUOTA", {{"NR_CPF", "12345678909"}, {"NR_ITEM", "01"}, {"NR_ORDEM", 4}, {"CD_ESPECIE", 3}});
    TTabela t;
    Abre(t, "GC_QUOTA");
    RegistroTeste r(arquivo);
    EXPECT_THROW(r.CarregaDaTabela(t), ErroZelt);
    // NR_ORDEM, before it, is skipped without a word.
    EXPECT_EQ(mensagens.textos(),
              (QStringList{"Campo não encontrado para atualização: CD_ESPECIE",
                           "Erro lendo campo da tabela: CD_ESPECIE"}));
}

TEST_F(CodecTabela, TextoRecusadoNaCopiaDizOCampoEOItem)
{
    // "Ő" is the seventh character of the text and has no Windows-1252 byte.
    InsereLinha("GC_BMOVE", {{"NR_CPF", "12345678909"}, {"NR_ITEM", "04"}, {"TX_BEM", "CARRO ŐDÖN"}});
    TTabela t;
    Abre(t, "GC_BMOVE");
    // Type 61 makes the message call the item a "bem móvel". The refusal from the text assignment
    // is followed by the table-copy message.
    RegistroTeste r(arquivo, {{"NR_REG", "N2"}, {"NR_CPF", "N11"}, {"NR_ITEM", "N2"}, {"TX_BEM", "A152"}}, 61);
    EXPECT_THROW(r.CarregaDaTabela(t), ErroZelt);
    ASSERT_EQ(mensagens.mostradas.size(), 2);
    EXPECT_EQ(mensagens.mostradas[0].texto.left(55), "Não é possível gravar o campo TX_BEM do bem móvel 04 no");
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("\"Ő\" (posição 7)"));
    EXPECT_EQ(mensagens.mostradas[1].texto, "Erro lendo campo da tabela: TX_BEM");
}

TEST_F(CodecTabela, RegistroParaALinhaDaTabela)
{
    InsereLinha("GC_IMOVE",
                {{"NR_CPF", "12345678909"},
                 {"NR_ITEM", "01"},
                 {"TX_BEM", "ANTES"},
                 {"IN_MP252", "S"},
                 {"IN_REFORMA", "S"},
                 {"IN_PRAZO", "S"}});
    InsereLinha("GC_APURA",
                {{"NR_CPF", "12345678909"},
                 {"CD_NATUR", "1"},
                 {"NR_ITEM", "01"},
                 {"DT_AQUIS", "01/01/2000"},
                 {"VR_PAGO", 5.0}});
    RegistroTeste r(arquivo);
    // Only NR_CPF and NR_ITEM hold values; every other field of the record stays blank.
    r.AtribuiNumero("NR_CPF", 12345678909.0);
    r.AtribuiNumero("NR_ITEM", 9);

    TTabela imove;
    Abre(imove, "GC_IMOVE");
    imove.edita();
    // Writes the record into the row being edited. cancela afterwards leaves the stored row as it
    // was inserted.
    r.GravaNaTabela(imove);
    EXPECT_EQ(imove["NR_ITEM"].comoTexto(), "09") << "a number kept as text keeps its leading zeros";
    EXPECT_EQ(imove["IN_MP252"].comoTexto(), "") << "fields of other versions get their defaults";
    EXPECT_EQ(imove["IN_REFORMA"].comoTexto(), "");
    EXPECT_EQ(imove["TX_BEM"].comoTexto(), "ANTES") << "other text fields the record lacks stay";
    EXPECT_EQ(imove["IN_PRAZO"].comoTexto(), "S");
    imove.cancela();

    TTabela apura;
    Abre(apura, "GC_APURA");
    apura.edita();
    r.GravaNaTabela(apura);
    EXPECT_TRUE(apura["DT_AQUIS"].vazio()) << "a date the record lacks is emptied";
    EXPECT_EQ(apura["VR_PAGO"].comoNumero(), 0) << "a number the record lacks becomes 0";
    EXPECT_EQ(apura["CD_NATUR"].comoTexto(), "1");
    EXPECT_EQ(apura["NR_CPF"].comoTexto(), "12345678909");
    apura.cancela();
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
}

}  // namespace
