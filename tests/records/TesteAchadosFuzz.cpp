// What the record-file fuzzer found, run again through the same check and
// restore reader: each input ends, refused or restored inside a transaction
// that is rolled back, and the data directory stays sound.
#include "ExercicioArquivo.h"
#include "shell/Configuracao.h"
#include "store/BancoDados.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AchadosFuzz, CadaEntradaTerminaEOBancoFicaIntegro)
{
    QTemporaryDir pasta;
    PreparaExercicio(pasta.path().toLocal8Bit());
    const QDir achados(QStringLiteral(ZELT_ACHADOS_DIR));
    ASSERT_TRUE(achados.exists()) << ZELT_ACHADOS_DIR;
    for (const QString& nome : achados.entryList(QDir::Files, QDir::Name)) {
        if (nome.endsWith(u".md"))
            continue;
        SCOPED_TRACE(nome.toStdString());
        QFile f(achados.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ExerceArquivo(f.readAll());
        ConsultaSqlite q = BancoDados::abre(DiretorioDados())->executa(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(q.proxima());
        EXPECT_EQ(q.valor(0).toString(), "ok");
    }
}

}  // namespace
