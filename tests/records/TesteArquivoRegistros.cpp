// Records in their file: lines closed by CR LF, found by their type code,
// read back, and the messages of a line out of place or a file that
// refuses to be written.
#include "MensagensGravadas.h"
#include "records/TRegGC_Quota.h"
#include "records/TRegGc_Apura.h"
#include "records/TRegHeader.h"
#include "records/TRegTrailler.h"
#include "shell/Erros.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Each test starts from an empty in-memory buffer opened for reading and writing. The mensagens
// member holds the boxes shown, which the tests read through mostradas and textos().
class ArquivoRegistros : public ::testing::Test {
protected:
    ArquivoRegistros() { arquivo.open(QIODevice::ReadWrite); }

    // Header, two lines of type 63, one of 65, trailer.
    void EscreveArquivo()
    {
        // The records are appended one after another, so the buffer ends up as header, 63, 63, 65
        // and trailer, at the offsets the constants below compute.
        TRegHeader h(arquivo, -1);
        h.Acrescenta();
        for (int item : {1, 2}) {
            TRegGc_Apura a(arquivo, -1);
            // The two 63 lines differ only in NR_ITEM, which lets LePrimeiro be checked to stop at
            // the first one, item 1.
            a.AtribuiNumero("NR_ITEM", item);
            a.Acrescenta();
        }
        TRegGC_Quota q(arquivo, -1);
        q.Acrescenta();
        TRegTrailler t(arquivo, -1);
        t.Acrescenta();
    }

    QBuffer arquivo;
    MensagensGravadas mensagens;
};

// Every line is its record's kTamanho bytes plus the two CR LF bytes. Each constant is therefore
// the previous line's start plus that line's width plus 2, and kInicio99 is where the trailer
// begins.
constexpr qint64 kInicio63 = TRegHeader::kTamanho + 2;
constexpr qint64 kSegundo63 = kInicio63 + TRegGc_Apura::kTamanho + 2;
constexpr qint64 kInicio65 = kSegundo63 + TRegGc_Apura::kTamanho + 2;
constexpr qint64 kInicio99 = kInicio65 + TRegGC_Quota::kTamanho + 2;

TEST_F(ArquivoRegistros, CadaLinhaTerminaComCrLf)
{
    EscreveArquivo();
    const QByteArray dados = arquivo.data();
    EXPECT_EQ(dados.size(), kInicio99 + TRegTrailler::kTamanho + 2);
    // The two bytes before each next line's start, and before the end of the data, must be CR LF.
    for (qint64 fim : {kInicio63, kSegundo63, kInicio65, kInicio99, qint64(dados.size())})
        EXPECT_EQ(dados.mid(fim - 2, 2), "\r\n") << fim;
    // Exactly five LF bytes, one per line, so no field carries a line break of its own.
    EXPECT_EQ(dados.count('\n'), 5);
}

TEST_F(ArquivoRegistros, LinhaIncompletaNoFimEhSobrescrita)
{
    // The buffer holds a full header line followed by the unterminated fragment "63123".
    // Acrescenta must write the new line over the fragment, starting at kInicio63, so the size
    // comes out as exactly one 63 line past the header.
    arquivo.write(TRegHeader(arquivo, 0).Texto() + "\r\n" + "63123");
    TRegGc_Apura a(arquivo, 0);
    a.Acrescenta();
    EXPECT_EQ(arquivo.data().size(), kSegundo63);
    EXPECT_EQ(arquivo.data().mid(kInicio63), a.Texto() + "\r\n");
}

TEST_F(ArquivoRegistros, ProximoTipoPercorreAsLinhasAteFA)
{
    EscreveArquivo();
    TRegHeader h(arquivo, 0);
    QList<std::pair<QString, qint64>> vistos;
    // The list starts with the first 63 line, so the header at position 0, where the record
    // stands, is not reported.
    for (TipoLinha t = h.ProximoTipo(); !t.fim; t = h.ProximoTipo())
        vistos.append({t.codigo, t.posicao});
    EXPECT_EQ(vistos,
              (QList<std::pair<QString, qint64>>{{"63", kInicio63},
                                                 {"63", kSegundo63},
                                                 {"65", kInicio65},
                                                 {"99", kInicio99}}));
    // Once the trailer has been passed, one more call reports the code "FA" and the record is at
    // end of file.
    const TipoLinha fim = h.ProximoTipo();
    EXPECT_EQ(fim.codigo, "FA");
    EXPECT_TRUE(h.FimDeArquivo());
}

TEST_F(ArquivoRegistros, AlinhaVoltaAoInicioDaLinhaDaPosicao)
{
    EscreveArquivo();
    TRegGc_Apura a(arquivo, 0);
    // Each pair is a starting position and the line start it must move back to. A position on a
    // line's CR or LF belongs to the line they close, not to the next one.
    const QList<std::pair<qint64, qint64>> casos = {
        {kSegundo63 + 10, kSegundo63},
        {kSegundo63, kSegundo63},
        {kInicio65 - 2, kSegundo63},  // on the line's own CR
        {kInicio65 - 1, kSegundo63},  // on its LF
        {5, 0},
        {0, 0},
    };
    for (const auto& [de, para] : casos) {
        a.Posiciona(de);
        a.AlinhaNoInicioDaLinha();
        EXPECT_EQ(a.Posicao(), para) << de;
    }
}

TEST_F(ArquivoRegistros, LePrimeiroAchaALinhaDoTipo)
{
    EscreveArquivo();
    TRegGC_Quota q(arquivo, 0);
    // LePrimeiro searches from the top of the file: the Apura record created at the trailer's
    // offset still lands on the first 63 line and reads item 1.
    q.LePrimeiro();
    EXPECT_EQ(q.Posicao(), kInicio65);
    EXPECT_FALSE(q.FimDeArquivo());

    TRegGc_Apura a(arquivo, kInicio99);
    a.LePrimeiro();
    EXPECT_EQ(a.Posicao(), kInicio63);
    EXPECT_EQ(a.LeNumero("NR_ITEM"), 1);

    // A type the file does not hold: blank record at the end of the file.
    QBuffer semQuota;
    // The copy stops just before the 65 line, so it holds no line of that type.
    semQuota.setData(arquivo.data().left(kInicio65));
    semQuota.open(QIODevice::ReadOnly);
    TRegGC_Quota nada(semQuota, 0);
    // The QT_ALIEN value set before the search is gone afterwards: a search that finds nothing
    // leaves a blank record and shows no message.
    nada.AtribuiNumero("QT_ALIEN", 5);
    nada.LePrimeiro();
    EXPECT_TRUE(nada.FimDeArquivo());
    EXPECT_EQ(nada.LeNumero("QT_ALIEN"), 0);
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
}

TEST_F(ArquivoRegistros, LinhaDeOutroTipoNaoEhLida)
{
    EscreveArquivo();
    // Three bytes into the 65 line, LeLinha throws ErroZelt after two messages, first the
    // misplacement naming 65, then the failure for 63.
    TRegGc_Apura a(arquivo, kInicio65 + 3);
    EXPECT_THROW(a.LeLinha(), ErroZelt);
    EXPECT_EQ(mensagens.textos(),
              (QStringList{"Arquivo posicionado incorretamente no registro 65", "Erro recuperando registro 63"}));
}

TEST_F(ArquivoRegistros, LinhaCurtaNoFimNaoEhLida)
{
    EscreveArquivo();
    QBuffer curto;
    // Only 20 bytes of the 65 line remain, so a full line cannot be read at kInicio65 and a single
    // message is shown.
    curto.setData(arquivo.data().left(kInicio65 + 20));
    curto.open(QIODevice::ReadOnly);
    TRegGC_Quota q(curto, kInicio65);
    EXPECT_THROW(q.LeLinha(), ErroZelt);
    EXPECT_EQ(mensagens.textos(), QStringList{"Erro recuperando registro 65"});
}

TEST_F(ArquivoRegistros, ArquivoQueRecusaGravacao)
{
    QBuffer soLeitura;
    // The buffer is opened read-only, so the write inside Acrescenta fails and surfaces as
    // ErroZelt with the disk message.
    soLeitura.open(QIODevice::ReadOnly);
    TRegGc_Apura a(soLeitura, -1);
    EXPECT_THROW(a.Acrescenta(), ErroZelt);
    EXPECT_EQ(mensagens.textos(), QStringList{"Erro gravando registro 63. Disco de salvamento defeituoso"});
}

}  // namespace
