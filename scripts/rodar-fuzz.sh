#!/usr/bin/env bash
# Runs the record-file fuzzer for a while, niced, on one core. An input
# counts as a hang after 30 s: niced on a busy machine, a sound one can
# take seconds.
#   rodar-fuzz.sh BUILD_DIR SEGUNDOS
set -euo pipefail
build=$1
segundos=$2
raiz=$(cd "$(dirname "$0")/.." && pwd)
corpus=$build/corpus
achados=$build/achados
mkdir -p "$corpus" "$achados"
# The seeds: the reference taxpayers' backups and exports.
cp -n "$raiz"/tests/dados/casos/*.DBK "$raiz"/tests/dados/casos/*.DEC "$corpus"/ 2>/dev/null || true
# The data directory of the restore lives in memory when it can.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
exec nice -n 19 "$build"/bin/fuzz_arquivo_registros "$corpus" \
  -max_total_time="$segundos" -timeout=30 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$achados"/ -print_final_stats=1
