// Coverage-guided fuzzer of the record files: the whole-file check and the
// restore reader (make fuzz; built with clang, libFuzzer and the address
// and undefined-behaviour sanitizers).
#include "ExercicioArquivo.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    std::setlocale(LC_NUMERIC, "C");
    static QTemporaryDir pasta;
    PreparaExercicio(pasta.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    ExerceArquivo(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho)));
    return 0;
}
