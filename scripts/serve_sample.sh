#!/usr/bin/env bash
# serve_sample.sh PROGRAMS STAGE [fenmo-devserver options]
# Packs the sample into STAGE/app, publishes it in STAGE/site and serves it on free ports until it is stopped.
# It prints "ready" once the game can be started, with SSL_CERT_FILE=STAGE/certificate.pem.
set -euo pipefail
programs=$1 stage=$2
shift 2
sample=$(dirname "$0")/../sample

rm -rf "$stage/app" "$stage/site"
mkdir -p "$stage/app"
cp -r "$sample/Builtin" "$stage/app"
# The application carries only its start-up screens. The rest comes as a hot update, and the room as module 1.
"$programs/fenmo-pack" --lua "$sample/lua" --assets "$sample/assets" \
  --site "$stage/site" --module '1=room*' --module 1=arts_pathbin --module 1=shaders_fish \
  --out "$stage/app/StreamingAssets" --ship 'prefabs_loading_*' --ship 'prefabs_update_*' --ship arts_boot >/dev/null

# Takes the ports from the server's first line, and keeps the rest as its log.
configure() {
  local web game
  read -r _ web game
  sed "s/@WEB_PORT@/${web#web=}/; s/@GAME_PORT@/${game#game=}/" "$sample/config.txt" >"$stage/app/StreamingAssets/config.txt"
  echo ready
  cat >"$stage/server.log"
}
exec "$programs/fenmo-devserver" --fishing --site "$stage/site" --certificate "$stage/certificate.pem" "$@" > >(configure)
