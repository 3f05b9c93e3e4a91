#!/usr/bin/env bash
# Prepares the default data directory and the ZELT2010.INI that names it.
# An existing INI is left alone; an existing data directory is never rebuilt.
set -euo pipefail
bin="${1:?uso: preparar-dados.sh DIRETORIO_DOS_PROGRAMAS}"

config="${XDG_CONFIG_HOME:-$HOME/.config}/zelt2010"
dados="${XDG_DATA_HOME:-$HOME/.local/share}/zelt2010/dados"
ini="$config/ZELT2010.INI"

mkdir -p "$config"
if [ ! -f "$ini" ]; then
  printf '[Banco de Dados]\r\ndbdir=%s\r\n' "$dados" > "$ini"
  echo "Criado $ini (dados em $dados)"
fi

if [ ! -e "$dados/ZELT2010.DB" ]; then
  "$bin/zelt2010-lote" criar-dados "$dados"
fi
