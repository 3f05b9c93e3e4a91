# Precompiled headers. Qt's and the standard library's headers are nine
# tenths of what each source file parses; each list below is compiled once
# and shared by every target of the same kind (REUSA). Only headers that
# nearly every file of that kind includes belong here: a rare one costs
# every file its loading. -DZELT_PRECOMPILADOS=OFF builds without them,
# to check that each file still includes what it uses.
option(ZELT_PRECOMPILADOS "Compile the common headers once (precompiled headers)" ON)
# A precompiled header that does not fit a target (other options or
# macros) is silently parsed again from the text: say so.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)

set(ZELT_CABECALHOS_NUCLEO
  <algorithm> <array> <cmath> <functional> <memory> <optional> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QMap> <QObject> <QString> <QStringList> <QVariant>)
set(ZELT_CABECALHOS_JANELAS ${ZELT_CABECALHOS_NUCLEO}
  <QApplication> <QDialog> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPainter>
  <QPointer> <QPushButton> <QTimer> <QVBoxLayout> <QWidget>)
set(ZELT_CABECALHOS_TESTES ${ZELT_CABECALHOS_NUCLEO} <QTemporaryDir> <gtest/gtest.h>)
set(ZELT_CABECALHOS_TESTES_JANELAS ${ZELT_CABECALHOS_JANELAS} <QTemporaryDir> <QtTest>)

# zelt_precompila(ALVO NUCLEO|JANELAS|TESTES|TESTES_JANELAS): ALVO compiles
# that list into its own precompiled header.
# zelt_precompila(ALVO REUSA DONO): ALVO uses DONO's, compiled with the same
# options.
function(zelt_precompila alvo tipo)
  if(NOT ZELT_PRECOMPILADOS)
    return()
  endif()
  if(tipo STREQUAL "REUSA")
    target_precompile_headers(${alvo} REUSE_FROM ${ARGV2})
  else()
    target_precompile_headers(${alvo} PRIVATE ${ZELT_CABECALHOS_${tipo}})
  endif()
endfunction()
