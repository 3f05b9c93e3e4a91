# Precompiled headers and the moc step. Qt's and the standard library's headers are nine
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

# zelt_moc_se_preciso(ALVO): moc runs only for a target whose own files
# declare a Qt object; for the others the step and its empty output cost
# a compile and a scan of every source for nothing. zelt_moc_nas_pastas
# (PASTA) applies it to every target of PASTA and the folders below it.
function(zelt_moc_se_preciso alvo)
  get_target_property(fontes ${alvo} SOURCES)
  get_target_property(pasta ${alvo} SOURCE_DIR)
  foreach(fonte ${fontes})
    cmake_path(ABSOLUTE_PATH fonte BASE_DIRECTORY ${pasta})
    if(EXISTS ${fonte})
      file(STRINGS ${fonte} declaracoes REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(declaracoes)
        return()
      endif()
    endif()
  endforeach()
  set_target_properties(${alvo} PROPERTIES AUTOMOC OFF)
endfunction()

function(zelt_moc_nas_pastas pasta)
  get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo ${alvos})
    get_target_property(tipo ${alvo} TYPE)
    if(tipo MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      zelt_moc_se_preciso(${alvo})
    endif()
  endforeach()
  get_property(subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(subpasta ${subpastas})
    zelt_moc_nas_pastas(${subpasta})
  endforeach()
endfunction()
