#pragma once
// One input of the record-file fuzzer, shared with the test that replays
// what the fuzzer found: the bytes go through the whole-file check and, when
// they pass it, through the restore of their lines into the data directory
// in force, inside a transaction that is rolled back.
#include <QByteArray>

// Prepares a data directory of its own (under `pasta`) and a message
// service that answers every box; once per process.
void PreparaExercicio(const QByteArray& pasta);

// True when the bytes passed the check.
bool ExerceArquivo(const QByteArray& bytes);
